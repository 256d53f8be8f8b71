/*
 * Reads script values into C++ types and makes new ones, turning host failures into exceptions.
 * Readers check the value's type first and answer empty, zero or void for a wrong one, so that a
 * script's mistake is kept apart from a failing host. Makers pass the fresh value straight to an
 * OwnedValue. Where a service other than the value service makes the value, require runs
 * beforehand.
 */
#include "framework/Value.h"

#include "framework/Text.h"

namespace casement {
namespace {

// Keeps references to the utilities and the value, so both must outlive it. It cannot be copied,
// as each copy would return the string again.
class BorrowedString {
public:
    BorrowedString(const MoaUtils& utils, const LingoValue& value) : utils(utils), value(value) {
        check(utils.StringLengthOfValue(value, length));
        // Borrowing comes last: if either check throws, the destructor does not run, and no string
        // has been borrowed that would need returning.
        check(utils.BorrowString(value, bytes));
    }
    ~BorrowedString() { utils.ReturnString(value); }
    BorrowedString(const BorrowedString&) = delete;
    BorrowedString& operator=(const BorrowedString&) = delete;

    // Ends at the first zero byte, so a length that counts the terminator does no harm.
    std::string_view text() const { return bytes && length > 0 ? textIn(std::span(bytes, length)) : ""; }

private:
    const MoaUtils& utils;
    const LingoValue& value;
    const char* bytes = nullptr;
    std::int32_t length = 0;
};

// Empty means the wrong type; a failed reading of the right type throws instead.
template <class Result>
std::optional<Result> readIf(bool isOfType, const ValueView& view,
                             Status (MoaUtils::*reading)(const LingoValue&, Result&) const) {
    if (!isOfType)
        return {};
    Result result{};
    check((view.script().utils.*reading)(view.raw(), result));
    return result;
}

OwnedValue make(CScript& script, auto operation, const auto&... arguments) {
    LingoValue made;
    // The output goes last, after the inputs, as in the MoaUtils methods passed here. A failure
    // throws before any OwnedValue exists.
    check((script.utils.*operation)(arguments..., made));
    return {script, made};
}

// Ends the call if the host refuses a service: where a refusal would pass for a value of the wrong type,
// and before another service makes a value that only the value service could release.
template <class Service>
void require(CScript& script) {
    check(query<Service>(*script.header.HostCallback) ? Ok : ErrNoInterface);
}

} // namespace

bool ValueView::isObject() const {
    bool answer = false;
    if (!value.isVoid())
        check(owner->utils.IsObjectValue(value, answer));
    return answer;
}

std::int32_t ValueView::toInteger() const {
    std::int32_t result = 0;
    if (owner->utils.IntegerFromValue(value, result) == Ok)
        return result;
    // A value that is no integer gives 0, but a refused service throws.
    require<ValueService>(*owner);
    return 0;
}

std::optional<double> ValueView::number() const {
    // Integers count too: a script's 3 reads as 3.0.
    return readIf(is(ValueType::Float) || is(ValueType::Integer), *this, &MoaUtils::FloatFromValue);
}

std::optional<LingoSymbol> ValueView::symbol() const {
    return readIf(is(ValueType::Symbol), *this, &MoaUtils::SymbolFromValue);
}

std::optional<LingoPoint> ValueView::point() const {
    return readIf(is(ValueType::Point), *this, &MoaUtils::PointFromValue);
}

std::optional<LingoColor> ValueView::color() const {
    return readIf(is(ValueType::Color), *this, &MoaUtils::ColorFromValue);
}

template <class Char>
std::basic_string<Char> ValueView::text() const {
    if (!is(ValueType::String))
        return {};
    // The borrowed string is a temporary that lives to the end of this statement, so it is
    // returned only after the conversion has copied its bytes.
    return fromLingoText<Char>(BorrowedString(owner->utils, value).text(), owner->DirectorCode);
}
template std::string ValueView::text() const;
template std::wstring ValueView::text() const;
template std::u8string ValueView::text() const;

std::int32_t ValueView::count() const {
    return readIf(!value.isVoid(), *this, &MoaUtils::ListCount).value_or(0);
}

OwnedValue ValueView::item(std::int32_t index) const {
    require<ValueService>(*owner);
    return make(*owner, &MoaUtils::ListItemAt, value, index);
}

OwnedValue ValueView::entry(Name& key) const {
    if (!is(ValueType::PropList))
        return OwnedValue(*owner);
    const OwnedValue symbol = OwnedValue::ofSymbol(*owner, key.symbol(owner->utils));
    LingoValue found;
    // A missing key leaves `found` as it was initialised and is no error; require throws only if
    // the list service itself was refused.
    if (owner->utils.PropListGet(value, symbol.raw(), found) != Ok)
        require<ListService>(*owner);
    return {*owner, found};
}

OwnedValue ValueView::property(Name& name) const {
    // A value that is no object gives an empty optional, then a null Ref. Otherwise the Ref takes
    // over the object's reference and releases it on every way out.
    const Ref<IMoaMmXValue> object(readIf(isObject(), *this, &MoaUtils::ObjectFromValue).value_or(nullptr));
    if (!object)
        return OwnedValue(*owner);
    require<ValueService>(*owner);
    LingoValue answer;
    const Status status = object->GetProp(&value, name.symbol(owner->utils), 0, nullptr, &answer);
    if (status == ErrNoMemory) // not to be taken for an object without the property
        fail(status);
    // Any other failure counts as a missing property, and whatever the object left in `answer` is
    // then ignored.
    return {*owner, status == Ok ? answer : LingoValue{}};
}

OwnedValue ValueView::keep() const {
    // The new OwnedValue releases the value later, so it needs a hold of its own; void needs none.
    if (!value.isVoid())
        check(owner->utils.KeepValue(value));
    return {*owner, value};
}

OwnedValue OwnedValue::ofFloat(CScript& script, double number) {
    return make(script, &MoaUtils::ValueFromFloat, number);
}

OwnedValue OwnedValue::ofSymbol(CScript& script, LingoSymbol symbol) {
    return make(script, &MoaUtils::ValueFromSymbol, symbol);
}

OwnedValue OwnedValue::ofPoint(CScript& script, const LingoPoint& point) {
    return make(script, &MoaUtils::ValueFromPoint, point);
}

OwnedValue OwnedValue::ofColor(CScript& script, const LingoColor& color) {
    require<ValueService>(script);
    return make(script, &MoaUtils::ValueFromColor, color);
}

OwnedValue OwnedValue::ofString(CScript& script, const char* bytes) {
    return make(script, &MoaUtils::ValueFromString, bytes);
}

template <class Char>
OwnedValue OwnedValue::ofText(CScript& script, std::basic_string_view<Char> text) {
    // The converted string lives until ofString returns, which keeps c_str valid. No length is
    // passed along, so a zero inside the text would end it early.
    return ofString(script, toLingoText(text, script.DirectorCode).c_str());
}
template OwnedValue OwnedValue::ofText(CScript&, std::string_view);
template OwnedValue OwnedValue::ofText(CScript&, std::wstring_view);
template OwnedValue OwnedValue::ofText(CScript&, std::u8string_view);

OwnedValue OwnedValue::newList(CScript& script) {
    require<ValueService>(script);
    return make(script, &MoaUtils::NewList);
}

OwnedValue OwnedValue::newPropList(CScript& script) {
    require<ValueService>(script);
    return make(script, &MoaUtils::NewPropList);
}

} // namespace casement
