// Each plug-in carries its own copy of the C++ run-time. As it comes, that cannot throw without memory, which
// is when we most need it to; so this file replaces and prepares the parts concerned.
#include "framework/Failure.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>

namespace casement {
namespace {

// The run-time keeps its own record in front of a thrown object. This is more room than that needs.
constexpr std::size_t HeaderRoom = 256;

// libstdc++ has such a reserve too, but MinGW allocates its lock on first use, and overflows the stack
// when it cannot.
struct Reserve {
    alignas(16) char bytes[HeaderRoom + 64];
    std::atomic<bool> taken;
} reserves[16];

char* takeReserve(std::size_t size) {
    for (Reserve& reserve : reserves)
        if (size <= sizeof reserve.bytes && !reserve.taken.exchange(true))
            return reserve.bytes;
    std::abort();
}

// A thread's first exception allocates the run-time's bookkeeping, and aborts if it cannot. For the host's
// thread, get that over with while it is loading us.
const Status firstException = guard([]() -> Status { fail(Ok); });

} // namespace

void fail(Status status) {
    throw Failure{status};
}

} // namespace casement

// NOLINTBEGIN(bugprone-reserved-identifier): the run-time's names

void* abi::__cxa_allocate_exception(std::size_t objectSize) noexcept {
    using namespace casement;
    auto* block = static_cast<char*>(std::malloc(HeaderRoom + objectSize));
    if (!block)
        block = takeReserve(HeaderRoom + objectSize);
    return std::fill_n(block, HeaderRoom, 0);
}

void abi::__cxa_free_exception(void* object) noexcept {
    using namespace casement;
    char* block = static_cast<char*>(object) - HeaderRoom;
    if (Reserve* reserve = std::ranges::find(reserves, block, &Reserve::bytes); reserve != std::end(reserves))
        reserve->taken = false;
    else
        std::free(block);
}

// The standard one writes to a console that the host does not have, and brings 50 kB of demangler with it.
void __gnu_cxx::__verbose_terminate_handler() {
    std::abort();
}

// NOLINTEND(bugprone-reserved-identifier)
