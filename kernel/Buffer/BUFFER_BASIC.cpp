#include "kernel/BUFFER_BASIC.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

namespace casement {

std::byte* BUFFER_BASIC::GetBufferPtr() const noexcept {
    return storage.get();
}

std::int32_t BUFFER_BASIC::GetEndSize() const noexcept {
    return writeOffset;
}

std::int32_t BUFFER_BASIC::GetStartSize() const noexcept {
    return readOffset;
}

std::int32_t BUFFER_BASIC::GetCount() const noexcept {
    return writeOffset - readOffset;
}

bool BUFFER_BASIC::AppendSize(std::int32_t size) noexcept {
    Storage replaced;
    return makeRoom(size, replaced);
}

// A move forward takes in whatever lies there, which is how the bytes of a finished read become data.
std::byte* BUFFER_BASIC::SetWtPtr(std::int32_t distance) noexcept {
    if (distance < 0 && distance >= -GetCount()) {
        std::fill(GetWtPtr() + distance, GetWtPtr(), std::byte{});
        writeOffset += distance;
    } else if (AppendSize(distance)) {
        writeOffset += distance;
    }
    return GetWtPtr();
}

std::byte* BUFFER_BASIC::GetWtPtr() const noexcept {
    return storage.get() + writeOffset;
}

std::byte* BUFFER_BASIC::SetRdPtr(std::int32_t distance) noexcept {
    if (distance >= -readOffset && distance <= GetCount())
        readOffset += distance;
    return GetRdPtr();
}

std::byte* BUFFER_BASIC::GetRdPtr() const noexcept {
    return storage.get() + readOffset;
}

std::int32_t BUFFER_BASIC::GetTotalSize() const noexcept {
    return capacity;
}

bool BUFFER_BASIC::SetTotalSize(std::int32_t size) noexcept {
    Storage replaced;
    return size >= 0 && (size < capacity || reallocate(size, replaced));
}

bool BUFFER_BASIC::AppendData(const void* source, std::int32_t size) noexcept {
    if (size == 0)
        return true;
    Storage replaced; // the source may lie in it
    if (!source || runsPastStorage(source, size) || !makeRoom(size, replaced))
        return false;
    std::memmove(GetWtPtr(), source, size);
    writeOffset += size;
    return true;
}

void BUFFER_BASIC::Reset() noexcept {
    std::fill_n(storage.get(), capacity, std::byte{});
    readOffset = writeOffset = 0;
}

void BUFFER_BASIC::Release() noexcept {
    storage.reset();
    capacity = readOffset = writeOffset = 0;
}

// A source in our own storage must end within it. Any other source is the caller's to vouch for.
bool BUFFER_BASIC::runsPastStorage(const void* source, std::int32_t size) const noexcept {
    const auto* start = static_cast<const std::byte*>(source);
    const std::byte* end = storage.get() + capacity;
    const std::less<const std::byte*> before; // a total order, for addresses in different blocks
    return !before(start, storage.get()) && before(start, end) && size > end - start;
}

// Room means one byte more than is asked for, so that a zero always ends the data.
bool BUFFER_BASIC::makeRoom(std::int32_t size, Storage& replaced) noexcept {
    if (size < 0)
        return false;
    if (size < capacity - writeOffset)
        return true;
    const std::int64_t doubled = 2 * (std::int64_t{capacity} + size);
    return doubled <= INT32_MAX && reallocate(static_cast<std::int32_t>(doubled), replaced);
}

bool BUFFER_BASIC::reallocate(std::int32_t size, Storage& replaced) noexcept {
    if (size == 0) // no bytes are no storage
        return true;
    Storage block(new (std::nothrow) std::byte[size]);
    if (!block)
        return false;
    std::byte* endOfData = std::copy_n(storage.get(), writeOffset, block.get());
    std::fill(endOfData, block.get() + size, std::byte{});
    replaced = std::exchange(storage, std::move(block));
    capacity = size;
    return true;
}

} // namespace casement
