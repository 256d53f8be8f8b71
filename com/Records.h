// What COM's records have in common. A record that points at something has the owner of that thing beside it,
// so an object frees what it allocated, whatever others write through Pointer. SetData copies the record and
// then takes its own copy of what that points at: the old one, which may be the source, goes last.
#pragma once

#include "framework/Ref.h"
#include "framework/Unique.h"

#include <windows.h>

#include <ole2.h>

#include <cstring>

namespace casement {

// Padding included. The source may be the record itself.
template <class Record>
void copyOrClear(std::type_identity_t<Record>& record, const void* source) {
    if (source)
        std::memmove(&record, source, sizeof(Record));
    else
        std::memset(&record, 0, sizeof(Record));
}

// Null without an object, or when it lacks the interface.
template <class Interface>
Ref<Interface> interfaceOf(IUnknown* object) {
    return object ? query<Interface>(*object, __uuidof(Interface)) : nullptr;
}

// Owns a block of task memory, or none.
class TaskBlock {
public:
    TaskBlock() = default;

    // A copy. It is none without a source, without a size or without memory.
    TaskBlock(const void* source, std::size_t size) : block(source && size ? CoTaskMemAlloc(size) : nullptr) {
        if (block)
            std::memcpy(block.get(), source, allocated = size);
    }

    template <class Content>
    Content* as() const {
        return static_cast<Content*>(block.get());
    }

    std::size_t size() const { return block ? allocated : 0; }

private:
    Unique<&::CoTaskMemFree> block;
    std::size_t allocated = 0;
};

} // namespace casement
