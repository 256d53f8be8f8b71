// The POSIX threads run-time that the compiler links into every module times its waits with GetTickCount64,
// which came with Vista, and calls it through an import slot. We define that slot ourselves, so that no
// module imports the function and every one loads on Windows XP SP3. framework/CMakeLists.txt makes the
// linker take it.
#include <windows.h>

#include <atomic>
#include <bit>
#include <cstdint>

namespace casement {
namespace {

using TickCount = ULONGLONG(WINAPI*)();

// Windows XP's count has 32 bits and wraps after 49.7 days: we carry each wrap into the upper half, which
// holds for as long as the count is read at least once in each 49.7 days. A timed wait that spanned the wrap
// would otherwise last 49.7 days.
std::atomic<std::uint64_t> lastTicks;

ULONGLONG WINAPI ticksFrom32Bits() {
    std::uint64_t last = lastTicks.load();
    for (;;) {
        const DWORD now = GetTickCount(); // read after `last`, so never behind it but for a wrap
        std::uint64_t ticks = (last & ~std::uint64_t{0xFFFFFFFF}) | now;
        if (now < static_cast<DWORD>(last))
            ticks += std::uint64_t{1} << 32;
        if (lastTicks.compare_exchange_weak(last, ticks))
            return ticks;
    }
}

// No static with a guard here: the guard's lock may be what is waiting.
std::atomic<TickCount> chosen;

ULONGLONG WINAPI ticks() {
    TickCount count = chosen.load(std::memory_order_relaxed);
    if (!count) {
        const FARPROC later = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64");
        count = later ? std::bit_cast<TickCount>(later) : &ticksFrom32Bits;
        chosen.store(count, std::memory_order_relaxed);
    }
    return count();
}

} // namespace
} // namespace casement

// The slot, under the name that KERNEL32's import library would give it.
extern "C" const casement::TickCount tickCountSlot asm("__imp__GetTickCount64@0") = &casement::ticks;
