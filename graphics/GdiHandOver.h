#pragma once

#include "framework/Results.h"
#include "framework/Unique.h"

namespace casement {

// A handle that GDI has just made, as a new object of its class; the script then owns it. Without an object
// nobody could ever delete it, so it goes to `Delete` at once. A null handle gets its object all the same.
template <auto Delete, class Target>
OwnedValue handOverOr(CScript& script, Target* handle) {
    Unique<Delete, static_cast<Target*>(nullptr)> owner(handle);
    OwnedValue object = toValue(script, handle);
    if (!object.raw().isVoid())
        static_cast<void>(owner.release()); // the object holds it now
    return object;
}

} // namespace casement
