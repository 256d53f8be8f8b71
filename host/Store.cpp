#include "host/Store.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace casement::host {
namespace {

std::deque<std::string>& symbolNames() {
    static std::deque<std::string> names(1); // 0 is no symbol
    return names;
}

std::vector<LingoValue>* itemsOf(Content& content) {
    if (auto* list = std::get_if<ListItems>(&content))
        return &list->items;
    if (auto* list = std::get_if<PropListItems>(&content))
        return &list->items;
    return nullptr;
}

struct Describer {
    Store& store;

    std::string operator()(std::monostate) const { return "<Void>"; }
    std::string operator()(std::int32_t integer) const { return std::to_string(integer); }
    std::string operator()(LingoSymbol symbol) const { return '#' + nameOf(symbol); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const Ref<IMoaUnknown>&) const { return "<instance>"; }

    std::string operator()(double number) const {
        char digits[32];
        const std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
        return text.find_first_of(".en") == text.npos ? text + ".0" : text;
    }

    std::string operator()(const LingoPoint& point) const {
        return "point(" + std::to_string(point.horizontal) + ", " + std::to_string(point.vertical) + ')';
    }

    std::string operator()(const LingoColor& color) const {
        return "color(" + std::to_string(color.red) + ", " + std::to_string(color.green) + ", " +
               std::to_string(color.blue) + ')';
    }

    std::string operator()(const ListItems& list) const { return join(list.items, ", "); }
    std::string operator()(const PropListItems& list) const {
        return list.items.empty() ? "[:]" : join(list.items, ": ");
    }

    std::string operator()(const Ref<IMoaMmXValue>& object) const {
        LingoSymbol name{};
        object->SymbolName(&name);
        return '<' + nameOf(name) + '>';
    }

    std::string join(const std::vector<LingoValue>& items, const char* afterEven) const {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i == 0 ? "" : i % 2 == 1 ? afterEven : ", ") + store.describe(items[i]);
        return '[' + text + ']';
    }
};

} // namespace

LingoSymbol symbolOf(std::string_view name) {
    static std::unordered_map<std::string, LingoSymbol> symbols;
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    const auto [entry, isNew] = symbols.try_emplace(std::move(folded), LingoSymbol(symbolNames().size()));
    if (isNew)
        symbolNames().emplace_back(name);
    return entry->second;
}

const std::string& nameOf(LingoSymbol symbol) {
    return symbolNames().at(static_cast<std::size_t>(symbol));
}

LingoValue Store::add(Content&& content) {
    if (freeCells.empty()) {
        freeCells.push_back(cells.size());
        cells.emplace_back();
    }
    const std::uint32_t index = freeCells.back();
    freeCells.pop_back();
    Cell& cell = cells[index];
    cell.content = std::move(content);
    cell.references = 1;
    return {{index, cell.generation}};
}

LingoValue Store::keep(const LingoValue& value) {
    if (Cell* cell = find(value))
        ++cell->references;
    return value;
}

void Store::release(LingoValue& value) {
    const LingoValue released = std::exchange(value, {});
    Cell* cell = find(released);
    if (!cell || --cell->references > 0)
        return;
    // The cell is done with before its content goes, since an object may release values of its own.
    Content content = std::exchange(cell->content, {});
    ++cell->generation;
    freeCells.push_back(released.opaque[0]);
    if (auto* items = itemsOf(content))
        for (LingoValue& item : *items)
            release(item);
}

Content& Store::contentOf(const LingoValue& value) {
    Cell* cell = find(value);
    return cell ? cell->content : nothing;
}

std::string Store::describe(const LingoValue& value) {
    return std::visit(Describer{*this}, contentOf(value));
}

void Store::reportLeaks() {
    for (std::uint32_t index = 0; index < cells.size(); ++index)
        if (const LingoValue value{{index, cells[index].generation}}; cells[index].references > 0)
            ledger.fault("a value never released: " + describe(value).substr(0, 200));
    for (Cell& cell : cells) // while the modules of leaked objects are still there
        cell.content = {};
}

Store::Cell* Store::find(const LingoValue& value) {
    if (value.isVoid())
        return nullptr;
    const auto [index, generation] = value.opaque;
    if (index < cells.size() && cells[index].generation == generation)
        return &cells[index];
    ledger.fault("using a value that was released, or never was one");
    return nullptr;
}

} // namespace casement::host
