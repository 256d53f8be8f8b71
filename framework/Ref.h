#pragma once

#include "framework/Unique.h"

namespace casement {

template <class Interface>
void releaseReference(Interface* object) {
    object->Release();
}

// Owns one reference to an interface, the host's or COM's.
template <class Interface>
using Ref = Unique<&releaseReference<Interface>>;

// Takes a reference of its own.
template <class Interface>
Ref<Interface> share(Interface* object) {
    if (object)
        object->AddRef();
    return Ref<Interface>(object);
}

// Null when the object refuses.
template <class Interface>
Ref<Interface> query(auto& object, const auto& interfaceId) {
    void* answer = nullptr;
    const bool given = object.QueryInterface(interfaceId, &answer) == 0;
    return Ref<Interface>(given ? static_cast<Interface*>(answer) : nullptr);
}

template <class Interface>
Ref<Interface> query(auto& object) {
    return query<Interface>(object, Interface::Id);
}

} // namespace casement
