// ACE does not survive a failed allocation: as it starts up, and as each of its threads begins and ends, it
// uses the null pointer it got. Nor may a reactor thread throw std::bad_alloc, since a thread's first
// exception allocates too (framework/Failure.cpp). So in these two plug-ins operator new falls back on a
// reserve.
//
// Whatever a peer or a script can ask for in bulk stays out of it: messages and files come from malloc, and
// a connection does not open without the memory for its events.
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

// It needs no constructor, so it works whenever the first allocation comes, and takes no memory until used.
class Reserve {
public:
    void* take(std::size_t size) {
        if (size >= sizeof units)
            return nullptr;
        const std::size_t count = size / sizeof(Unit) + 1;
        const std::lock_guard guard(lock);
        const auto run = std::search_n(uses.begin(), uses.end(), count, Use::Free);
        if (run == uses.end())
            return nullptr;
        std::fill_n(run, count - 1, Use::Inner);
        run[count - 1] = Use::Last;
        return &units[run - uses.begin()];
    }

    // False for a block from elsewhere.
    bool giveBack(void* block) {
        const auto offset =
            reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(&units);
        if (offset >= sizeof units)
            return false;
        const std::lock_guard guard(lock);
        const auto first = uses.begin() + offset / sizeof(Unit);
        std::fill(first, std::find(first, uses.end(), Use::Last) + 1, Use::Free);
        return true;
    }

private:
    struct alignas(std::max_align_t) Unit {
        char bytes[128];
    };
    enum class Use : char { Free, Inner, Last };

    // MinGW's std::mutex allocates on first use.
    struct SpinLock {
        void lock() {
            while (taken.test_and_set())
                Sleep(1);
        }
        void unlock() { taken.clear(); }

        std::atomic_flag taken;
    };

    static constexpr std::size_t Count = 8192; // 1 MiB, several times what starting ACE and an engine takes

    SpinLock lock;
    std::array<Use, Count> uses{};
    std::array<Unit, Count> units{};
};

constinit Reserve reserve;

// The most that ACE asks of the throwing form is 17 kB. Above that it is ours, an engine or a long text, on
// the host's thread, where it can safely fail.
constexpr std::size_t LargestSavedFromThrowing = 32 * 1024;

void* allocate(std::size_t size, bool mayUseReserve) {
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    return block || !mayUseReserve ? block : reserve.take(size);
}

} // namespace

// The other forms of new and delete end up in these.

void* operator new(std::size_t size) {
    void* block = allocate(size, size <= LargestSavedFromThrowing);
    return block ? block : throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size, true);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size, true);
}

void operator delete(void* block) noexcept {
    if (!reserve.giveBack(block))
        std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
