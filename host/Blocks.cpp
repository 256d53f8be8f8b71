/*
 * Hands out blocks with a fence of known bytes behind each and keeps their sizes by address, so
 * that free can tell its own block from a foreign one and see whether the fence still stands. The
 * mutex guards just the map: filling, checking and the source's calls run outside it.
 */
#include "host/Blocks.h"

#include <algorithm>
#include <cstring>

namespace casement::host {
namespace {

constexpr std::string_view Fence = "-fence of block-";
constexpr char Fresh = '\xCD';
constexpr char Spoilt = '\xDD';
// Filling more would commit the pages of huge blocks, and show nothing new.
constexpr std::size_t MostFilled = 64 * 1024;

} // namespace

void* Blocks::allocate(std::size_t size) {
    // Without the second test a size near SIZE_MAX would wrap round to a tiny block. A request for
    // 10 bytes takes 26, with the 16 of the fence from offset 10.
    if (!ledger.mayAllocate() || size > SIZE_MAX - Fence.size())
        return nullptr;
    auto* block = static_cast<char*>(source.allocate(size + Fence.size()));
    if (!block)
        return nullptr;
    std::memset(block, Fresh, std::min(size, MostFilled));
    std::ranges::copy(Fence, block + size);
    const std::lock_guard lock(mutex);
    sizes[block] = size;
    return block;
}

bool Blocks::free(void* block) {
    std::unique_lock lock(mutex);
    // Taking the entry out under the lock lets one of two racing frees win. It must precede
    // source.free, after which another thread may be given the same address.
    const auto entry = sizes.extract(block);
    lock.unlock();
    if (!entry)
        return false;
    const std::size_t size = entry.mapped();
    if (std::string_view(static_cast<char*>(block) + size, Fence.size()) != Fence)
        ledger.fault("writing past the end of a block of " + std::to_string(size) + " bytes");
    // Volatile, because a compiler may drop ordinary writes to memory that is about to be freed.
    std::fill_n(static_cast<volatile char*>(block), std::min(size, MostFilled), Spoilt);
    source.free(block);
    return true;
}

std::optional<std::size_t> Blocks::sizeOf(void* block) {
    const std::lock_guard lock(mutex);
    const auto found = sizes.find(block);
    return found == sizes.end() ? std::nullopt : std::optional(found->second);
}

std::size_t Blocks::count() {
    const std::lock_guard lock(mutex);
    return sizes.size();
}

std::size_t Blocks::bytes() {
    const std::lock_guard lock(mutex);
    std::size_t total = 0;
    for (const auto& [block, size] : sizes)
        total += size;
    return total;
}

} // namespace casement::host
