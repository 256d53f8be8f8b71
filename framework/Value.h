// Lingo values as a plug-in sees them. A value of another type is an empty answer, never an error; a host
// that refuses a service or is out of memory ends the call with its status (see Failure.h).
#pragma once

#include "framework/CScript.h"
#include "framework/Failure.h"
#include "framework/Name.h"

#include <optional>
#include <string>
#include <utility>

namespace casement {

class OwnedValue;

// A value that someone else owns, such as an argument, seen from one object.
class ValueView {
public:
    ValueView(CScript& script, LingoValue value) : owner(&script), value(value) {}

    CScript& script() const { return *owner; }
    const LingoValue& raw() const { return value; }

    bool is(ValueType type) const;
    bool isObject() const;

    std::optional<std::int32_t> integer() const;
    std::int32_t toInteger() const;       // whatever integer the host makes of it, a float's too; else 0
    std::optional<double> number() const; // of a float or an integer
    std::optional<LingoSymbol> symbol() const;
    std::optional<LingoPoint> point() const;
    std::optional<LingoColor> color() const;

    // Converted from the object's DirectorCode (see Text.h). Empty for what is no string.
    template <class Char>
    std::basic_string<Char> text() const;

    std::int32_t count() const;                // of a list; else 0
    OwnedValue item(std::int32_t index) const; // of a list, counted from 1
    OwnedValue entry(Name& key) const;         // of a property list; else void
    OwnedValue property(Name& name) const;     // of an Xtra object; else void

    // A reference of our own, to hold beyond the call.
    OwnedValue keep() const;

protected:
    CScript* owner;
    LingoValue value;
};

// Inline, because most arguments of most calls come through these two.

inline bool ValueView::is(ValueType type) const {
    ValueType actual{};
    if (!value.isVoid())
        check(owner->utils.TypeOfValue(value, actual));
    return actual == type;
}

inline std::optional<std::int32_t> ValueView::integer() const {
    if (!is(ValueType::Integer))
        return {};
    std::int32_t result = 0;
    check(owner->utils.IntegerFromValue(value, result));
    return result;
}

// A value that we own, until it is given away with release().
class OwnedValue : public ValueView {
public:
    explicit OwnedValue(CScript& script) : ValueView(script, {}) {} // void
    OwnedValue(CScript& script, LingoValue owned) : ValueView(script, owned) {}
    OwnedValue(OwnedValue&& other) noexcept : ValueView(*other.owner, other.release()) {}
    OwnedValue& operator=(OwnedValue other) noexcept {
        std::swap(owner, other.owner);
        std::swap(value, other.value);
        return *this;
    }
    ~OwnedValue() {
        if (!value.isVoid())
            owner->utils.ReleaseValue(value);
    }

    [[nodiscard]] LingoValue release() { return std::exchange(value, {}); }

    static OwnedValue ofInteger(CScript& script, std::int32_t integer) {
        LingoValue made;
        check(script.utils.ValueFromInteger(integer, made));
        return {script, made};
    }
    static OwnedValue ofFloat(CScript& script, double number);
    static OwnedValue ofSymbol(CScript& script, LingoSymbol symbol);
    static OwnedValue ofPoint(CScript& script, const LingoPoint& point);
    static OwnedValue ofColor(CScript& script, const LingoColor& color);
    static OwnedValue ofString(CScript& script, const char* bytes); // not converted
    template <class Char>
    static OwnedValue ofText(CScript& script, std::basic_string_view<Char> text); // converted to DirectorCode
    static OwnedValue newList(CScript& script);
    static OwnedValue newPropList(CScript& script);
};

// Scripts hold addresses and handles as integers.
template <class Pointer>
Pointer pointerFrom(std::int32_t integer) {
    return reinterpret_cast<Pointer>(integer);
}

template <class Target>
std::int32_t integerFrom(Target* pointer) {
    return reinterpret_cast<std::int32_t>(pointer);
}

} // namespace casement
