#pragma once

#include "host/Ledger.h"

#include <cstdlib>
#include <optional>
#include <unordered_map>

namespace casement::host {

// Memory that is accounted for: not zeroed, checked for overruns, and spoilt when it is freed.
// Any thread may use it.
class Blocks {
public:
    // Where the memory comes from.
    struct Source {
        void* (*allocate)(std::size_t size);
        void (*free)(void* block);
    };

    explicit Blocks(Ledger& ledger, Source source = {std::malloc, std::free})
        : ledger(ledger), source(source) {}

    void* allocate(std::size_t size);
    bool free(void* block); // false for a block that is not from here
    std::optional<std::size_t> sizeOf(void* block);

    std::size_t count();
    std::size_t bytes();

private:
    Ledger& ledger;
    Source source;
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> sizes;
};

class Allocator final : public Counted<IMoaAllocator> {
public:
    explicit Allocator(Ledger& ledger) : blocks(ledger), ledger(ledger) {}

    void* __stdcall Allocate(std::uint32_t size) override { return blocks.allocate(size); }
    void __stdcall Free(void* block) override {
        if (!blocks.free(block))
            ledger.fault("freeing what is no block of the host's");
    }

    Blocks blocks;

private:
    Ledger& ledger;
};

} // namespace casement::host
