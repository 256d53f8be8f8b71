#include "host/HeapWatch.h"

#include "host/Imports.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace casement::host {
namespace {

Blocks* watched = nullptr;

void* watchedMalloc(std::size_t size) {
    return watched ? watched->allocate(size) : std::malloc(size);
}

void* watchedCalloc(std::size_t count, std::size_t size) {
    void* block = size == 0 || count <= SIZE_MAX / size ? watchedMalloc(count * size) : nullptr;
    return block ? std::memset(block, 0, count * size) : nullptr;
}

// What a module allocated while it was loading is not ours, and goes the ordinary way.
void watchedFree(void* block) {
    if (!watched || !watched->free(block))
        std::free(block);
}

void* watchedRealloc(void* block, std::size_t size) {
    if (!block)
        return watchedMalloc(size);
    const auto oldSize = watched ? watched->sizeOf(block) : std::nullopt;
    if (!oldSize)
        return std::realloc(block, size);
    void* moved = watchedMalloc(size);
    if (moved) {
        std::memcpy(moved, block, std::min(size, *oldSize));
        watchedFree(block);
    }
    return moved;
}

} // namespace

HeapWatch::HeapWatch(Ledger& ledger) : blocks(ledger) {
    watched = &blocks;
}

HeapWatch::~HeapWatch() {
    watched = nullptr;
}

void HeapWatch::watch(HMODULE module) {
    const auto replace = [module](const char* function, auto* replacement) {
        if (void** entry = findImport(module, function))
            replaceImport(entry, reinterpret_cast<void*>(replacement));
    };
    replace("malloc", watchedMalloc);
    replace("calloc", watchedCalloc);
    replace("realloc", watchedRealloc);
    replace("free", watchedFree);
}

} // namespace casement::host
