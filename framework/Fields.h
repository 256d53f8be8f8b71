// How a field of a record is read and written. A field is a type with a static get(record) and, unless it
// can only be read, a static set(record, value); both are bound like any other function.
#pragma once

#include "framework/Results.h"
#include "framework/Text.h"

#include <cstring>
#include <functional>

namespace casement {

// Where a field lies is given as a member pointer, or as a function that answers a reference to it.
template <class Type, class Record>
std::pair<Record*, Type*> placeOf(Type Record::*);
template <class Type, class Record>
std::pair<Record*, Type*> placeOf(Type& (*)(Record&));

template <auto Place>
using RecordOf = std::remove_pointer_t<typename decltype(placeOf(Place))::first_type>;
template <auto Place>
using TypeOf = std::remove_pointer_t<typename decltype(placeOf(Place))::second_type>;

// Without a type, and copied bytewise, because packed records put their fields at odd addresses.
template <auto Place>
void* addressIn(RecordOf<Place>& record) {
    if constexpr (std::is_member_pointer_v<decltype(Place)>)
        return &(record.*Place);
    else
        return &Place(record);
}

template <auto Place, class As = TypeOf<Place>>
As load(RecordOf<Place>& record) {
    static_assert(sizeof(As) == sizeof(TypeOf<Place>));
    As value;
    std::memcpy(&value, addressIn<Place>(record), sizeof(As));
    return value;
}

template <auto Place>
void store(RecordOf<Place>& record, const void* source) {
    std::memmove(addressIn<Place>(record), source, sizeof(TypeOf<Place>));
}

// An integer keeps the bits that fit, and reads back with its type's sign. A float is a float.
template <auto Place>
struct NumberField {
    // Scripts may store what an enum has no name for.
    using Number = std::conditional_t<std::is_enum_v<TypeOf<Place>>, std::int32_t, TypeOf<Place>>;

    static Number get(RecordOf<Place>& record) { return load<Place, Number>(record); }
    static void set(RecordOf<Place>& record, Number value) { store<Place>(record, &value); }
};

// A handle or pointer, as an integer.
template <auto Place>
struct AddressField {
    static std::int32_t get(RecordOf<Place>& record) { return load<Place, std::int32_t>(record); }
    static void set(RecordOf<Place>& record, std::int32_t value) { store<Place>(record, &value); }
};

// An array of characters. Text that does not fit is cut.
template <auto Place>
struct TextField {
    using Text = std::basic_string_view<std::remove_extent_t<TypeOf<Place>>>;

    static Text get(RecordOf<Place>& record) { return textIn(std::invoke(Place, record)); }
    static void set(RecordOf<Place>& record, Text text) { storeCut(std::invoke(Place, record), text); }
};

// A pointer to someone else's text.
template <auto Place>
struct TextPointerField {
    static auto get(RecordOf<Place>& record) { return textAt(load<Place>(record)); }
};

// Read as a new object of a class; written from an object's data, and left alone without one.
template <auto Place, const GUID& ClassId>
struct ObjectField {
    static OwnedValue get(RecordOf<Place>& record, CScript& script) {
        return HandOverObject(script, ClassId, addressIn<Place>(record));
    }
    static void set(RecordOf<Place>& record, const void* source) {
        if (source)
            store<Place>(record, source);
    }
};

// For a field that is an object to scripts although its type does not say so.
template <auto Place, const GUID& ClassId>
inline constexpr ObjectField<Place, ClassId> asObject;

// A field type's value, or a data member's place. A function is taken for a reader instead.
template <auto Given>
concept NamesField = std::is_class_v<decltype(Given)> || std::is_member_object_pointer_v<decltype(Given)>;

// The field that a row means: the one it was given, or the one that follows from the type at a place.
template <auto Place>
constexpr auto fieldAt() {
    if constexpr (std::is_class_v<decltype(Place)>) {
        return Place;
    } else {
        using T = TypeOf<Place>;
        if constexpr (std::is_array_v<T>)
            return TextField<Place>{};
        else if constexpr (std::convertible_to<T, const wchar_t*> || std::convertible_to<T, const char*>)
            return TextPointerField<Place>{};
        else if constexpr (std::is_pointer_v<T>)
            return AddressField<Place>{};
        else if constexpr (ClassOf<T> != nullptr)
            return ObjectField<Place, *ClassOf<T>>{};
        else
            return NumberField<Place>{};
    }
}

} // namespace casement
