#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace casement {

// The base of data that is one block of variable length, or none. Pointer answers the block's address, which
// changes whenever the block is replaced.
class OwnedBlock {
public:
    const void* pointer() const { return block.empty() ? nullptr : block.data(); }

    // For PPointer. The cell holds a copy of the address, so what others write there cannot mislead us.
    const void* pointerCell() const { return &shownPointer; }

protected:
    std::size_t size() const { return block.size(); }

    template <class Content>
    Content* as() const {
        return static_cast<Content*>(const_cast<void*>(pointer()));
    }

    // By `size` bytes: the first `copied` from `source`, which may be the block itself, and zeros after them.
    void replace(std::size_t size, const void* source = nullptr, std::size_t copied = 0) {
        std::vector<std::byte> replacement(size);
        std::copy_n(static_cast<const std::byte*>(source), copied, replacement.begin());
        block = std::move(replacement);
        shownPointer = pointer();
    }

private:
    std::vector<std::byte> block;
    const void* shownPointer = nullptr;
};

} // namespace casement
