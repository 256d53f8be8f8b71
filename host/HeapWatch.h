#pragma once

#include "host/Blocks.h"

namespace casement::host {

// Accounts for what plug-ins allocate for themselves, and lets those allocations fail, by standing in for
// malloc and its relatives in their import tables. Only one may exist at a time.
class HeapWatch {
public:
    explicit HeapWatch(Ledger& ledger);
    ~HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;

    // From now until the module is unloaded.
    void watch(HMODULE module);

    Blocks blocks;
};

} // namespace casement::host
