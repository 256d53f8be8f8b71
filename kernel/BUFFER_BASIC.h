// A growable byte buffer: data is appended at the write position and consumed from the read position.
//
// The Buffer plug-in owns these, and HANDLE calls them from another DLL by their slots in the table of
// virtual functions. So the order below is fixed, and nothing throws: each DLL has a C++ run-time of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace casement {

// While there is storage, 0 <= readOffset <= writeOffset < capacity, and zeros follow the data. A request
// that would break this, or that there is no memory for, is refused: it changes nothing, and answers false
// or the unchanged position. Growth moves the storage, so addresses hold only until then.
class BUFFER_BASIC {
public:
    // Stands for a virtual destructor, to which GCC would give two slots and so move all the others.
    virtual void Destroy() noexcept = 0;

    virtual std::byte* GetBufferPtr() const noexcept;
    virtual std::int32_t GetEndSize() const noexcept;
    virtual std::int32_t GetStartSize() const noexcept;
    virtual std::int32_t GetCount() const noexcept;
    virtual bool AppendSize(std::int32_t size) noexcept;         // makes room, and appends nothing
    virtual std::byte* SetWtPtr(std::int32_t distance) noexcept; // moves by, and not to
    virtual std::byte* GetWtPtr() const noexcept;
    virtual std::byte* SetRdPtr(std::int32_t distance) noexcept; // likewise
    virtual std::byte* GetRdPtr() const noexcept;
    virtual std::int32_t GetTotalSize() const noexcept;
    virtual bool SetTotalSize(std::int32_t size) noexcept;                   // never shrinks
    virtual bool AppendData(const void* source, std::int32_t size) noexcept; // also from its own storage
    virtual void Reset() noexcept;                                           // keeps the storage
    virtual void Release() noexcept;

protected:
    ~BUFFER_BASIC() = default;

private:
    using Storage = std::unique_ptr<std::byte[]>;

    bool runsPastStorage(const void* source, std::int32_t size) const noexcept;

    // These leave the block that they replace in `replaced`.
    bool makeRoom(std::int32_t size, Storage& replaced) noexcept;
    bool reallocate(std::int32_t size, Storage& replaced) noexcept;

    std::int32_t capacity = 0;
    std::int32_t readOffset = 0;
    std::int32_t writeOffset = 0;
    Storage storage;
};

} // namespace casement
