#pragma once

#include <memory>

namespace casement {

struct ReleaseInterface {
    void operator()(auto* object) const { object->Release(); }
};

// Owns one reference to an interface, the host's or COM's.
template <class Interface>
using Ref = std::unique_ptr<Interface, ReleaseInterface>;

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
