// Inside a plug-in, what stops a call is an exception. At the boundary it becomes a status.
#pragma once

#include "framework/Moa.h"

namespace casement {

struct Failure {
    Status status;
};

// Ends the current call from the host with this status.
[[noreturn]] void fail(Status status);

inline void check(Status status) {
    if (status != Ok)
        fail(status);
}

// Every way in from the host goes through here. `body` answers a Status.
template <class Body>
Status guard(const Body& body) noexcept {
    try {
        return body();
    } catch (const Failure& failure) {
        return failure.status;
    } catch (...) { // std::bad_alloc, or std::length_error for a size that no allocator could give
        return ErrNoMemory;
    }
}

} // namespace casement
