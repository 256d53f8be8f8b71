// A Lingo value in the hands of a script, which here is C++:
//
//     Value rect = host.create("RECT");
//     rect.call("OffsetRect", 5, -5);
//     rect.set("top", rect["left"]);
#pragma once

#include "host/Store.h"

#include <concepts>
#include <iosfwd>
#include <span>
#include <stdexcept>

namespace casement::host {

// A plug-in answered a status other than 0: what a script would see as an error.
class ScriptError : public std::runtime_error {
public:
    ScriptError(Status status, std::string_view doing);

    Status status;
};

// The status with which `script` ends.
Status statusOf(const auto& script) {
    try {
        script();
        return Ok;
    } catch (const ScriptError& error) {
        return error.status;
    }
}

template <class T>
concept IntegerOrEnum = std::integral<T> || std::is_enum_v<T>;

// Values live in the one Host that exists, and must go before it does.
class Value {
public:
    Value() = default; // void
    Value(IntegerOrEnum auto integer) : Value(holding(static_cast<std::int32_t>(integer))) {}
    Value(double number) : Value(holding(number)) {}
    Value(const char* text) : Value(holding(std::string(text))) {}
    Value(std::string text) : Value(holding(std::move(text))) {}
    Value(LingoSymbol symbol) : Value(holding(symbol)) {}
    Value(LingoPoint point) : Value(holding(point)) {}
    Value(LingoColor color) : Value(holding(color)) {}

    static Value holding(Content&& content);
    static Value adopt(LingoValue owned);
    static Value keep(LingoValue borrowed);
    static Value list(const std::vector<Value>& items);
    static Value propList(const std::vector<std::pair<const char*, Value>>& entries);

    Value(const Value& other) : Value(keep(other.value)) {}
    Value(Value&& other) noexcept : value(std::exchange(other.value, {})) {}
    Value& operator=(Value other) noexcept {
        std::swap(value, other.value);
        return *this;
    }
    ~Value();

    // Of an object. These throw ScriptError.

    // A property; or, of a property list, the first entry with this key.
    Value operator[](std::string_view name) const { return get(name); }
    Value get(std::string_view name, const std::vector<Value>& indexes = {}) const;
    void set(std::string_view name, const Value& newValue, const std::vector<Value>& indexes = {}) const;
    Value call(std::string_view name, const auto&... arguments) const {
        return callWith(name, {Value(arguments)...});
    }
    Value callWith(std::string_view name, const std::vector<Value>& arguments) const;
    void setData(const void* source) const;

    // What the object's Pointer addresses.
    template <class Record>
    Record& record() const {
        return *get("Pointer").address<Record*>();
    }

    // The content. These throw std::bad_variant_access for a value of another type.

    bool isVoid() const { return value.isVoid(); }
    bool isObject() const { return std::holds_alternative<Ref<IMoaMmXValue>>(content()); }
    std::int32_t integer() const { return std::get<std::int32_t>(content()); }
    double number() const { return std::get<double>(content()); }
    std::string text() const { return std::get<std::string>(content()); }
    IMoaMmXValue& object() const { return *std::get<Ref<IMoaMmXValue>>(content()); }
    LingoSymbol typeName() const;          // of an object
    std::vector<Value> items() const;      // of a list
    std::vector<LingoSymbol> keys() const; // of a property list

    template <class Pointer>
    Pointer address() const {
        return reinterpret_cast<Pointer>(integer());
    }

    const LingoValue& raw() const { return value; }
    [[nodiscard]] LingoValue release() { return std::exchange(value, {}); }
    std::string describe() const;

    // Of the same type and content. An object equals only itself.
    friend bool operator==(const Value& left, const Value& right);
    friend std::ostream& operator<<(std::ostream& stream, const Value& value);

private:
    Content& content() const;

    LingoValue value;
};

// An address or handle as the integer that scripts hold it in.
template <class Target>
Value addressOf(Target* pointer) {
    return reinterpret_cast<std::int32_t>(pointer);
}

} // namespace casement::host
