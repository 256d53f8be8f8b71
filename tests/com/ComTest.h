// Real COM objects, and the means to see who holds them.
#pragma once

#include "tests/support/XtraTest.h"

#include <ole2.h>

#include <cstring>

namespace casement::tests {

using Bytes = std::vector<BYTE>;

inline Bytes bytesAt(const void* address, std::size_t size) {
    const auto* first = static_cast<const BYTE*>(address);
    return {first, first + size};
}

inline Bytes bytesOf(const auto& record) {
    return bytesAt(&record, sizeof record);
}

inline Ref<IStream> newStream() {
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    return Ref<IStream>(stream);
}

// In a temporary file, which goes with it.
inline Ref<IStorage> newStorage() {
    IStorage* storage = nullptr;
    const DWORD mode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE;
    EXPECT_EQ(StgCreateDocfile(nullptr, mode, 0, &storage), S_OK);
    return Ref<IStorage>(storage);
}

// An advise sink, or any IUnknown, that lives on the stack: a test can see its count after the last release,
// and it fails one that takes a reference to it after that.
struct Sink final : IAdviseSink {
    HRESULT WINAPI QueryInterface(REFIID id, void** out) override {
        *out = id == IID_IUnknown || id == IID_IAdviseSink ? share(this).release() : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override {
        EXPECT_FALSE(wasDestroyed);
        return ++references;
    }
    ULONG WINAPI Release() override {
        wasDestroyed = --references == 0;
        return references;
    }

    void WINAPI OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    void WINAPI OnViewChange(DWORD, LONG) override {}
    void WINAPI OnRename(IMoniker*) override {}
    void WINAPI OnSave() override {}
    void WINAPI OnClose() override {}

    ULONG references = 0;
    bool wasDestroyed = false;
};

// SetData with its first allocation failing.
inline void setDataWithoutMemory(const Value& object, const void* source) {
    Ledger& ledger = Host::current().ledger;
    ledger.failAllocation(0);
    object.setData(source);
    EXPECT_TRUE(ledger.stopFailing());
}

} // namespace casement::tests
