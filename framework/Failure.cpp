#include "framework/Failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

// NOLINTBEGIN(bugprone-reserved-identifier): these are libstdc++'s
namespace __gnu_cxx {

void __freeres() noexcept;

// The standard one writes to a console that the host does not have, and brings 50 kB of demangler with it.
void __verbose_terminate_handler() {
    std::abort();
}

} // namespace __gnu_cxx
// NOLINTEND(bugprone-reserved-identifier)

namespace casement {
namespace {

// Each plug-in carries its own copy of the C++ run-time, so it has to look after it.
const struct ExceptionRuntime {
    // A thread's first exception allocates, and aborts the process if it cannot. That exception may well
    // be std::bad_alloc, so have the host's thread allocate now.
    ExceptionRuntime() { [[maybe_unused]] const void* volatile state = abi::__cxa_get_globals(); }

    // The reserve for throwing without memory would otherwise stay behind at every unloading.
    ~ExceptionRuntime() { __gnu_cxx::__freeres(); }
} exceptionRuntime;

} // namespace

void fail(Status status) {
    throw Failure{status};
}

} // namespace casement
