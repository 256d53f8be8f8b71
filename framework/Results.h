// What a C++ result is to a script.
#pragma once

#include "framework/HandOver.h"

#include <concepts>
#include <string_view>

namespace casement {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
concept StringOrView = std::same_as<typename T::traits_type, std::char_traits<typename T::value_type>>;

template <class T>
concept Integer = (std::integral<T> || std::is_enum_v<T>)&&sizeof(T) <= sizeof(std::int32_t);

//   integer, enum, bool            an integer with the same bits, narrow unsigned types zero-extended
//   float, double                  a float
//   string, string_view            a string, converted from the character set of its type (see Text.h)
//   LingoPoint, LingoColor         a point, a colour
//   a record or handle in ClassOf  a new object of that class
//   any other pointer              its address, as an integer
//   optional                       void when empty
//   OwnedValue, List, PropList     itself
template <class Result>
OwnedValue toValue(CScript& script, Result&& result) {
    using T = std::remove_cvref_t<Result>;
    if constexpr (std::derived_from<T, OwnedValue>) {
        return std::forward<Result>(result);
    } else if constexpr (IsOptional<T>) {
        return result ? toValue(script, *std::forward<Result>(result)) : OwnedValue(script);
    } else if constexpr (Integer<T>) {
        return OwnedValue::ofInteger(script, static_cast<std::int32_t>(result));
    } else if constexpr (std::floating_point<T>) {
        return OwnedValue::ofFloat(script, result);
    } else if constexpr (StringOrView<T>) {
        return OwnedValue::ofText<typename T::value_type>(script, result);
    } else if constexpr (std::same_as<T, LingoPoint>) {
        return OwnedValue::ofPoint(script, result);
    } else if constexpr (std::same_as<T, LingoColor>) {
        return OwnedValue::ofColor(script, result);
    } else if constexpr (ClassOf<T> != nullptr) {
        return HandOverObject(script, *ClassOf<T>, &result);
    } else {
        static_assert(std::is_pointer_v<T>, "Scripts have no value for this type.");
        static_assert(!std::convertible_to<T, const char*> && !std::convertible_to<T, const wchar_t*>,
                      "Answer textAt(pointer) for the text, or a void* for the address.");
        return OwnedValue::ofInteger(script, integerFrom(result));
    }
}

// A new list. It takes whatever toValue does.
class List : public OwnedValue {
public:
    explicit List(CScript& script) : OwnedValue(newList(script)) {}

    template <class Item>
    void append(Item&& item) {
        check(owner->utils.ListAppend(value, toValue(*owner, std::forward<Item>(item)).raw()));
    }
};

// A new property list. Entries stay in the order added, and a key may occur twice.
class PropList : public OwnedValue {
public:
    explicit PropList(CScript& script) : OwnedValue(newPropList(script)) {}

    template <class Item>
    void add(Name& key, Item&& item) {
        addValue(key, toValue(*owner, std::forward<Item>(item)));
    }

private:
    void addValue(Name& key, const OwnedValue& item) {
        check(owner->utils.PropListAdd(value, ofSymbol(*owner, key.symbol(owner->utils)).raw(), item.raw()));
    }
};

} // namespace casement
