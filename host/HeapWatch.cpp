/*
 * Puts replacements for the allocation functions into a module's import table and sends their
 * calls to the one living HeapWatch. Each family has its own books (blocks, taskMemory, bstrs), so
 * that a block freed by the wrong family is noticed and reported to the ledger. With no HeapWatch
 * alive, the replacements pass calls on to the real functions.
 */
#include "host/HeapWatch.h"

#include "host/Imports.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace casement::host {
namespace {

// The replacements are plain functions without an object of their own, so they find the watch
// here.
HeapWatch* watched = nullptr;

void* watchedMalloc(std::size_t size) {
    return watched ? watched->blocks.allocate(size) : std::malloc(size);
}

void* watchedCalloc(std::size_t count, std::size_t size) {
    // The division refuses a product that would wrap; testing for a size of 0 first keeps it from
    // dividing by zero.
    void* block = size == 0 || count <= SIZE_MAX / size ? watchedMalloc(count * size) : nullptr;
    return block ? std::memset(block, 0, count * size) : nullptr;
}

// What a module allocated while it was loading is not ours, and goes the ordinary way.
void watchedFree(void* block) {
    if (watched && watched->blocks.free(block))
        return;
    // A block of COM's is reported and left alone, as std::free must not be given it.
    if (watched && (watched->taskMemory.sizeOf(block) || watched->bstrs.holds(block)))
        watched->ledger.fault("free of what COM allocated");
    else // Blocks::free answers false for what it did not free, which the analyzer cannot see
        std::free(block); // NOLINT(clang-analyzer-unix.Malloc)
}

void* watchedRealloc(void* block, std::size_t size) {
    if (!block)
        return watchedMalloc(size);
    const auto oldSize = watched ? watched->blocks.sizeOf(block) : std::nullopt;
    if (!oldSize)
        return std::realloc(block, size);
    // Moves the content even when the block shrinks, so that a pointer kept from before is stale
    // at once. If there is no memory, the old block stays as it was, as realloc promises.
    void* moved = watchedMalloc(size);
    if (moved) {
        std::memcpy(moved, block, std::min(size, *oldSize));
        watchedFree(block);
    }
    return moved;
}

constexpr Blocks::Source TaskAllocator = {[](std::size_t size) { return CoTaskMemAlloc(size); },
                                          [](void* block) { CoTaskMemFree(block); }};

void* WINAPI watchedCoTaskMemAlloc(SIZE_T size) {
    return watched ? watched->taskMemory.allocate(size) : CoTaskMemAlloc(size);
}

// Null is let through without a fault, as COM allows it.
void WINAPI watchedCoTaskMemFree(void* block) {
    if (!watched)
        CoTaskMemFree(block);
    else if (block && !watched->taskMemory.free(block))
        watched->ledger.fault("CoTaskMemFree of what is no block of task memory");
}

// The argument types are spelt out where this is used: under WINAPI on 32-bit x86 the callee
// clears the stack, so they must match the real function's.
template <auto Allocate, class... Argument>
BSTR WINAPI watchedSysAlloc(Argument... arguments) {
    if (!watched)
        return Allocate(arguments...);
    return watched->ledger.mayAllocate() ? watched->bstrs.add(Allocate(arguments...)) : nullptr;
}

void WINAPI watchedSysFreeString(BSTR text) {
    if (!watched)
        SysFreeString(text);
    else if (text && !watched->bstrs.free(text))
        watched->ledger.fault("SysFreeString of what is no BSTR");
}

} // namespace

BSTR Bstrs::add(BSTR made) {
    const std::lock_guard lock(mutex);
    if (made)
        live.insert(made);
    return made;
}

bool Bstrs::free(BSTR text) {
    const std::lock_guard lock(mutex);
    // Erasing comes first, so the text of a pointer that was not added is not touched.
    if (!live.erase(text))
        return false;
    // COM keeps freed strings in a cache, where a stale pointer would still find its text.
    std::fill_n(text, SysStringLen(text), L'?');
    SysFreeString(text);
    return true;
}

bool Bstrs::holds(void* text) {
    const std::lock_guard lock(mutex);
    return live.contains(text);
}

std::size_t Bstrs::count() {
    const std::lock_guard lock(mutex);
    return live.size();
}

HeapWatch::HeapWatch(Ledger& ledger) : ledger(ledger), blocks(ledger), taskMemory(ledger, TaskAllocator) {
    watched = this;
}

HeapWatch::~HeapWatch() {
    // Patched modules may still call the replacements, which from here on take the ordinary way.
    watched = nullptr;
}

void HeapWatch::watch(HMODULE module) {
    const auto replace = [module](const char* function, auto* replacement) {
        // A module that does not import a function has no entry for it, and is left as it is.
        if (void** entry = findImport(module, function))
            replaceImport(entry, reinterpret_cast<void*>(replacement));
    };
    replace("malloc", watchedMalloc);
    replace("calloc", watchedCalloc);
    replace("realloc", watchedRealloc);
    replace("free", watchedFree);
    replace("CoTaskMemAlloc", watchedCoTaskMemAlloc);
    replace("CoTaskMemFree", watchedCoTaskMemFree);
    replace("SysAllocString", &watchedSysAlloc<&SysAllocString, const OLECHAR*>);
    replace("SysAllocStringLen", &watchedSysAlloc<&SysAllocStringLen, const OLECHAR*, UINT>);
    replace("SysAllocStringByteLen", &watchedSysAlloc<&SysAllocStringByteLen, LPCSTR, UINT>);
    replace("SysFreeString", watchedSysFreeString);
}

} // namespace casement::host
