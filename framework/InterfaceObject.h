// The host reaches an instance only through interface objects. This is what they all have in common.
#pragma once

#include "framework/Failure.h"

#include <atomic>
#include <new>

namespace casement {

// The module's live interface objects. It must stay loaded while there are any.
inline std::uint32_t ObjectCount = 0;

// Null when the host has no memory and the run-time has no handler to find some.
inline void* HostAlloc(std::uint32_t size, IMoaAllocator& allocator) {
    for (;;) {
        if (void* block = allocator.Allocate(size))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            return nullptr;
        handler();
    }
}

inline void HostFree(void* block, IMoaAllocator& allocator) {
    allocator.Free(block);
}

// The outer instance holds one reference for the object's life, and one for each reference to the object.
template <class Object, class Interface>
class InterfaceObject : public Interface {
public:
    static Status Create(InstanceHeader& outer, void** out) {
        *out = nullptr;
        void* block = nullptr;
        const Status status = guard([&] {
            block = HostAlloc(sizeof(Object), *outer.HostAllocator);
            if (!block)
                return ErrNoMemory;
            *out = static_cast<Interface*>(new (block) Object(outer));
            return Ok;
        });
        if (status != Ok && block)
            HostFree(block, *outer.HostAllocator);
        if (status == Ok) {
            outer.unknown().AddRef();
            outer.unknown().AddRef();
            ++ObjectCount;
        }
        return status;
    }

    Status __stdcall QueryInterface(const GUID& interfaceId, void** out) final {
        return ForwardQueryInterface(interfaceId, out);
    }

    std::uint32_t __stdcall AddRef() final { return InterfaceAddRef(); }

    std::uint32_t __stdcall Release() final {
        InstanceHeader& instance = outer; // the member goes with the object
        const std::int32_t left = --references;
        if (left == 0) {
            auto* object = static_cast<Object*>(this);
            object->~Object();
            HostFree(object, *instance.HostAllocator);
            --ObjectCount;
            instance.unknown().Release();
        }
        instance.unknown().Release();
        return left;
    }

private:
    friend Object;

    explicit InterfaceObject(InstanceHeader& outer) : outer(outer) {}

    Status ForwardQueryInterface(const GUID& interfaceId, void** out) {
        return outer.unknown().QueryInterface(interfaceId, out);
    }

    std::uint32_t InterfaceAddRef() {
        outer.unknown().AddRef();
        return ++references;
    }

    InstanceHeader& outer;
    std::atomic<std::int32_t> references = 1;
};

} // namespace casement
