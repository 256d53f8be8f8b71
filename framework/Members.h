// The rows that a plug-in's table is written in. Each takes its line of the interface text, which also gives
// the name it answers to, so the table reads like the text and stands in its order. A bare name is answered
// without being listed. The first row of a name wins.
#pragma once

#include "framework/Fields.h"
#include "framework/Row.h"

namespace casement {

// A row before it knows the type of the plug-in's data. nullptr stands for a function that it lacks.
template <auto Get, auto Set, auto Method = nullptr, Needs needs = Needs::ReferencedRecords>
struct Unbound {
    const char* entry;
    Route route = Route::Direct;
    bool readOnly = false;
};

template <class DataType>
struct Member : Row {
    using Data = DataType;

    template <auto Get, auto Set, auto Method, Needs needs>
    consteval Member(Unbound<Get, Set, Method, needs> row)
        : Row{row.entry, bind<Get>(), row.readOnly ? nullptr : bind<Set>(), bind<Method, needs>(),
              row.route} {}

    consteval Member(Row row) : Row(row) {}

private:
    template <auto Function, Needs needs = Needs::ReferencedRecords>
    static consteval Thunk* bind() {
        if constexpr (std::is_null_pointer_v<decltype(Function)>)
            return nullptr;
        else
            return &thunk<Data, Function, needs>;
    }
};

// A method.
template <auto Function>
consteval auto method(const char* entry) {
    return Unbound<nullptr, nullptr, Function>{entry};
}

// A method whose Windows function cannot take a null record: without one it answers 0 and calls nothing.
template <auto Function>
consteval auto methodNeedingRecords(const char* entry) {
    return Unbound<nullptr, nullptr, Function, Needs::AllRecords>{entry};
}

// A field of the record (see Fields.h) as a property; read-only if its entry starts with "-".
template <auto Place>
consteval auto field(const char* entry, Route route = Route::Direct) {
    using Field = decltype(fieldAt<Place>());
    if constexpr (requires { &Field::set; })
        return Unbound<&Field::get, &Field::set>{entry, route, *entry == '-'};
    else
        return Unbound<&Field::get, nullptr>{entry, route};
}

// A property that functions read and write. The reader's arguments are the index values. A field may stand
// for the reader, or for both.
template <auto FieldOrGet, auto Set = nullptr>
consteval auto property(const char* entry, Route route = Route::Direct) {
    if constexpr (!NamesField<FieldOrGet>)
        return Unbound<FieldOrGet, Set>{entry, route};
    else if constexpr (std::is_null_pointer_v<decltype(Set)>)
        return field<FieldOrGet>(entry, route);
    else
        return Unbound<&decltype(fieldAt<FieldOrGet>())::get, Set>{entry, route};
}

// The same, where a write behaves as a call of a method that has a row of its own.
template <auto FieldOrGet, auto Set = nullptr>
consteval auto forwarded(const char* entry) {
    return property<FieldOrGet, Set>(entry, Route::Forwarded);
}

// The same with its two methods: "+Year:WORD" gives Year, GetYear and SetYear. A Set method that has nothing
// to answer answers 1, unless the plug-in declares VoidSetters.
template <auto FieldOrGet, auto Set = nullptr>
consteval auto accessors(const char* entry) {
    return property<FieldOrGet, Set>(entry, Route::Accessors);
}

// A read-only integer property.
template <auto Number>
consteval Row constant(const char* entry) {
    return {entry, [](Call& call) { return toValue(call.script, Number); }};
}

// A constant of the Windows SDK, under its own name.
#define DWORD_CONSTANT(name) constant<static_cast<DWORD>(name)>("-" #name ":DWORD")
#define INT_CONSTANT(name) constant<static_cast<int>(name)>("-" #name ":int")

// A line of the interface text and no more: another row answers the name, or none does.
consteval Row listed(const char* entry) {
    return {entry};
}

} // namespace casement
