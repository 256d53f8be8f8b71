#pragma once

#include "host/Blocks.h"

#include <ole2.h>

#include <unordered_set>

namespace casement::host {

// Real BSTRs that are accounted for, and spoilt when they are freed. Any thread may use it.
class Bstrs {
public:
    BSTR add(BSTR made);
    bool free(BSTR text); // false for one that was not added
    bool holds(void* text);

    std::size_t count();

private:
    std::mutex mutex;
    std::unordered_set<void*> live;
};

// Accounts for what plug-ins allocate for themselves, and lets those allocations fail, by standing in for
// malloc, CoTaskMemAlloc, SysAllocString and their relatives in their import tables. A plug-in may free only
// what a plug-in allocated, once and by the same allocator. Only one may exist at a time.
class HeapWatch {
public:
    explicit HeapWatch(Ledger& ledger);
    ~HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    // From now until the module is unloaded.
    void watch(HMODULE module);

    Ledger& ledger;
    Blocks blocks;
    Blocks taskMemory; // real COM blocks
    Bstrs bstrs;
};

} // namespace casement::host
