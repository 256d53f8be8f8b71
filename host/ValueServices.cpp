#include "host/ValueServices.h"

#include <cmath>

namespace casement::host {

Status Values::SymbolFromString(const char* name, LingoSymbol* out) {
    ++symbolsAsked;
    return ledger.mayAllocate() ? *out = symbolOf(name), Ok : ErrNoMemory;
}

Status Values::TypeOfValue(const LingoValue* value, ValueType* out) {
    using enum ValueType;
    constexpr ValueType Void{0}, List{7}, Object{100}; // our own choice: plug-ins never test for these
    constexpr ValueType ByContent[std::variant_size_v<Content>] = {
        Void, Integer, Float, Symbol, String, Point, Color, List, PropList, Object, Object};
    *out = ByContent[store.contentOf(*value).index()];
    return Ok;
}

Status Values::KeepValue(const LingoValue* value) {
    store.keep(*value);
    return Ok;
}

Status Values::ReleaseValue(LingoValue* value) {
    store.release(*value);
    return Ok;
}

Status Values::IntegerFromValue(const LingoValue* value, std::int32_t* out) {
    if (read<std::int32_t>(value, out) == Ok)
        return Ok;
    const double* number = store.as<double>(*value);
    if (!number)
        return ErrWrongType;
    *out = std::fabs(*number) < INT32_MAX ? std::lround(*number) : INT32_MIN;
    return Ok;
}

Status Values::SymbolFromValue(const LingoValue* value, LingoSymbol* out) {
    const auto* text = store.as<std::string>(*value);
    return text ? SymbolFromString(text->c_str(), out) : read<LingoSymbol>(value, out);
}

Status Values::FloatFromValue(const LingoValue* value, double* out) {
    return read<double>(value, out) == Ok ? Ok : read<std::int32_t>(value, out);
}

Status Values::StringLengthOfValue(const LingoValue* value, std::int32_t* out) {
    const auto* text = store.as<std::string>(*value);
    return text ? *out = std::ssize(*text), Ok : ErrWrongType;
}

Status Values::BorrowString(const LingoValue* value, const char** out) {
    const auto* text = store.as<std::string>(*value);
    return text ? ++borrowedStrings, *out = text->c_str(), Ok : ErrWrongType;
}

Status Values::ReturnString(const LingoValue* value) {
    if (borrowedStrings == 0 || !store.as<std::string>(*value))
        return ledger.fault("returning a string that was not borrowed");
    --borrowedStrings;
    return Ok;
}

Status Values::PointFromValue(const LingoValue* value, LingoPoint* out) {
    return read<LingoPoint>(value, out);
}

Status Values::ValueFromInteger(std::int32_t integer, LingoValue* out) {
    return make(integer, out);
}

Status Values::ValueFromSymbol(LingoSymbol symbol, LingoValue* out) {
    return make(symbol, out);
}

Status Values::ValueFromFloat(double number, LingoValue* out) {
    return make(number, out);
}

Status Values::ValueFromString(const char* text, LingoValue* out) {
    return make(std::string(text), out);
}

Status Values::ValueFromPoint(const LingoPoint* point, LingoValue* out) {
    return make(*point, out);
}

Status Lists::NewList(LingoValue* out) {
    return make(ListItems{}, out);
}

Status Lists::ListAppend(const LingoValue* list, const LingoValue* value) {
    auto* held = store.as<ListItems>(*list);
    if (!held)
        return ErrWrongType;
    if (!ledger.mayAllocate())
        return ErrNoMemory;
    held->items.push_back(store.keep(*value));
    return Ok;
}

std::int32_t Lists::ListCount(const LingoValue* list) {
    if (const auto* held = store.as<PropListItems>(*list))
        return std::ssize(held->items) / 2;
    const auto* held = store.as<ListItems>(*list);
    return held ? std::ssize(held->items) : 0;
}

Status Lists::ListItemAt(const LingoValue* list, std::int32_t indexFrom1, LingoValue* out) {
    if (indexFrom1 < 1 || indexFrom1 > ListCount(list))
        return ErrWrongType;
    const auto* held = store.as<ListItems>(*list);
    *out = store.keep(held ? held->items[indexFrom1 - 1]
                           : store.as<PropListItems>(*list)->items[2 * indexFrom1 - 1]);
    return Ok;
}

Status Lists::NewPropList(LingoValue* out) {
    return make(PropListItems{}, out);
}

Status Lists::PropListAdd(const LingoValue* list, const LingoValue* key, const LingoValue* value) {
    auto* held = store.as<PropListItems>(*list);
    if (!held)
        return ErrWrongType;
    if (!ledger.mayAllocate())
        return ErrNoMemory;
    held->items.insert(held->items.end(), {store.keep(*key), store.keep(*value)});
    return Ok;
}

Status Lists::PropListGet(const LingoValue* list, const LingoValue* key, LingoValue* out) {
    const auto* held = store.as<PropListItems>(*list);
    const auto* wanted = store.as<LingoSymbol>(*key);
    for (std::size_t i = 0; held && wanted && i < held->items.size(); i += 2)
        if (const auto* symbol = store.as<LingoSymbol>(held->items[i]); symbol && *symbol == *wanted)
            return *out = store.keep(held->items[i + 1]), Ok;
    return ErrWrongType;
}

Status ObjectValues::ObjectFromValue(const LingoValue* value, IMoaMmXValue** out) {
    const auto* object = store.as<Ref<IMoaMmXValue>>(*value);
    return object ? *out = share(object->get()).release(), Ok : ErrWrongType;
}

Status ObjectValues::ValueFromObject(IMoaMmXValue* object, LingoValue* out) {
    return make(share(object), out);
}

std::int32_t ObjectValues::IsObjectValue(const LingoValue* value) {
    return store.as<Ref<IMoaMmXValue>>(*value) != nullptr;
}

Status Colors::ColorFromValue(const LingoValue* value, LingoColor* out) {
    return read<LingoColor>(value, out);
}

Status Colors::ValueFromColor(const LingoColor* color, LingoValue* out) {
    return make(*color, out);
}

} // namespace casement::host
