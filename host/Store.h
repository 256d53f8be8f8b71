#pragma once

#include "framework/Ref.h"
#include "host/Ledger.h"

#include <deque>
#include <variant>

namespace casement::host {

// Symbols belong to the process. The first spelling of a name is the one that is kept.
LingoSymbol symbolOf(std::string_view name);
const std::string& nameOf(LingoSymbol symbol);

// Lists hold a reference to each value in them.
struct ListItems {
    std::vector<LingoValue> items;
};
struct PropListItems {
    std::vector<LingoValue> items; // key, value, key, value, ...
};

// What a value holds. A bare instance is argument 0 of `new`.
using Content = std::variant<std::monostate, std::int32_t, double, LingoSymbol, std::string, LingoPoint,
                             LingoColor, ListItems, PropListItems, Ref<IMoaMmXValue>, Ref<IMoaUnknown>>;

// The live values. Even an integer is counted, and a value that is used after its release is a fault.
class Store {
public:
    explicit Store(Ledger& ledger) : ledger(ledger) {}

    LingoValue add(Content&& content);
    LingoValue keep(const LingoValue& value);
    void release(LingoValue& value);

    // std::monostate for void.
    Content& contentOf(const LingoValue& value);

    template <class T>
    T* as(const LingoValue& value) {
        return std::get_if<T>(&contentOf(value));
    }

    // As Lingo's message window would show it.
    std::string describe(const LingoValue& value);

    void reportLeaks();

private:
    struct Cell {
        Content content;
        std::uint32_t generation = 1; // tells a stale value from the cell's next one
        int references = 0;
    };

    Cell* find(const LingoValue& value);

    Ledger& ledger;
    std::deque<Cell> cells;
    std::vector<std::uint32_t> freeCells;
    Content nothing;
};

} // namespace casement::host
