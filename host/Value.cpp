#include "host/Value.h"

#include "host/Host.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace casement::host {
namespace {

Store& store() {
    return Host::current().store;
}

std::string messageOf(Status status, std::string_view doing) {
    std::ostringstream message;
    message << doing << " answered 0x" << std::hex << static_cast<std::uint32_t>(status);
    return message.str();
}

// An operation that fails must leave no result behind.
Value resultOf(Status status, LingoValue result, std::string_view doing) {
    if (status == Ok)
        return Value::adopt(result);
    throw ScriptError(status, doing);
}

std::vector<LingoValue> borrow(const std::vector<Value>& values) {
    std::vector<LingoValue> raw(values.size());
    std::ranges::transform(values, raw.begin(), &Value::raw);
    return raw;
}

template <class Held>
bool sameContent(const Held& left, const Held& right) {
    if constexpr (requires { left.items; })
        return std::ranges::equal(left.items, right.items, {}, Value::keep, Value::keep);
    else
        return left == right;
}

} // namespace

ScriptError::ScriptError(Status status, std::string_view doing)
    : std::runtime_error(messageOf(status, doing)), status(status) {}

Value Value::holding(Content&& content) {
    return adopt(store().add(std::move(content)));
}

Value Value::adopt(LingoValue owned) {
    Value adopted;
    adopted.value = owned;
    return adopted;
}

Value Value::keep(LingoValue borrowed) {
    return borrowed.isVoid() ? Value() : adopt(store().keep(borrowed));
}

Value Value::list(const std::vector<Value>& items) {
    ListItems list;
    for (const Value& item : items)
        list.items.push_back(store().keep(item.value));
    return holding(std::move(list));
}

Value Value::propList(const std::vector<std::pair<const char*, Value>>& entries) {
    PropListItems list;
    for (const auto& [key, item] : entries)
        list.items.insert(list.items.end(), {store().add(symbolOf(key)), store().keep(item.value)});
    return holding(std::move(list));
}

Value::~Value() {
    if (!value.isVoid())
        store().release(value);
}

Value Value::get(std::string_view name, const std::vector<Value>& indexes) const {
    LingoValue result;
    const Status status =
        std::holds_alternative<PropListItems>(content())
            ? Host::current().lists.PropListGet(&value, &Value(symbolOf(name)).raw(), &result)
            : object().GetProp(&value, symbolOf(name), std::ssize(indexes), borrow(indexes).data(), &result);
    return resultOf(status, result, name);
}

void Value::set(std::string_view name, const Value& newValue, const std::vector<Value>& indexes) const {
    resultOf(object().SetProp(symbolOf(name), std::ssize(indexes), borrow(indexes).data(), &newValue.value),
             {}, name);
}

Value Value::callWith(std::string_view name, const std::vector<Value>& arguments) const {
    const Value me = *this; // the call may run a script that lets go of this one
    std::vector<LingoValue> all = borrow(arguments);
    all.insert(all.begin(), me.value);
    HandlerCall call{
        .method = symbolOf(name), .result = {}, .argumentCount = std::ssize(all), .arguments = all.data()};
    const Status status = object().CallHandler(&call);
    return resultOf(status, call.result, name);
}

void Value::setData(const void* source) const {
    resultOf(object().SetData(source), {}, "SetData");
}

LingoSymbol Value::typeName() const {
    LingoSymbol name{};
    object().SymbolName(&name);
    return name;
}

std::vector<Value> Value::items() const {
    const auto& held = std::get<ListItems>(content()).items;
    std::vector<Value> items(held.size());
    std::ranges::transform(held, items.begin(), keep);
    return items;
}

std::vector<LingoSymbol> Value::keys() const {
    const auto& held = std::get<PropListItems>(content()).items;
    std::vector<LingoSymbol> keys;
    for (std::size_t i = 0; i < held.size(); i += 2)
        keys.push_back(std::get<LingoSymbol>(store().contentOf(held[i])));
    return keys;
}

std::string Value::describe() const {
    return store().describe(value);
}

Content& Value::content() const {
    return store().contentOf(value);
}

bool operator==(const Value& left, const Value& right) {
    return std::visit(
        [&right]<class Held>(const Held& held) {
            const Held* other = std::get_if<Held>(&right.content());
            return other && sameContent(held, *other);
        },
        left.content());
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << value.describe();
}

} // namespace casement::host
