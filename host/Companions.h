// Stand-ins for the Xtras that may be installed beside ours: no more than SetData, DirectorCode and Pointer.
#pragma once

#include "host/Value.h"

namespace casement::host {

// The value object of another Xtra, on the heap and gone with its last reference. `Object` answers the rest.
template <class Object>
class ForeignValue : public IMoaMmXValue {
public:
    Status __stdcall QueryInterface(const GUID& interfaceId, void** out) override {
        *out = interfaceId == Id ? share(this).release() : nullptr;
        return *out ? Ok : ErrNoInterface;
    }
    std::uint32_t __stdcall AddRef() override { return ++references; }
    std::uint32_t __stdcall Release() override {
        const std::uint32_t left = --references;
        if (left == 0)
            delete static_cast<Object*>(this);
        return left;
    }

private:
    std::uint32_t references = 1;
};

// Null for an id that is no companion's.
Ref<IMoaMmXValue> makeCompanion(const GUID& classId);

// A companion object by its Lingo name, given `source` as a plug-in would give it.
Value companion(std::string_view name, const void* source);

// An object of some other Xtra, whose Pointer addresses its own copy of these bytes.
Value objectHoldingBytes(const void* bytes, std::size_t size);

// The same for a record or a handle: objectHolding(POINT{3, 4}).
template <class Record>
Value objectHolding(const Record& record) {
    return objectHoldingBytes(&record, sizeof(Record));
}

// An object of some other Xtra, whose Pointer answers this address.
Value objectAt(const void* address);

std::size_t liveCompanions();

} // namespace casement::host
