// Calls a C++ function for a script. The function's signature is the whole binding: its first parameter is
// the object's data, the others are the script's arguments (Arguments.h), and what it returns is the
// script's result (Results.h).
#pragma once

#include "framework/Arguments.h"

#include <tuple>

namespace casement {

using Thunk = OwnedValue(Call& call);

template <class... Parameter>
struct Parameters {};

template <class Result, class... P>
Parameters<P...> parametersOf(Result (*)(P...));
template <class Result, class... P>
Parameters<P...> parametersOf(Result(__stdcall*)(P...));
template <class Result, class Class, class... P>
Parameters<Class&, P...> parametersOf(Result (Class::*)(P...));
template <class Result, class Class, class... P>
Parameters<const Class&, P...> parametersOf(Result (Class::*)(P...) const);

// The object's data as a first parameter wants it: itself, its address, or else what its record() gives.
template <class Wanted, class Data>
decltype(auto) dataAs(Data& data) {
    if constexpr (std::convertible_to<Data&, Wanted>)
        return (data);
    else if constexpr (requires { data.record(); } && !std::derived_from<Data, std::remove_pointer_t<Wanted>>)
        return dataAs<Wanted>(data.record());
    else
        return &data;
}

// The records that a call cannot do without: when an object for one is missing, it answers 0 without
// reaching its function.
enum class Needs {
    ReferencedRecords, // those of its reference parameters
    AllRecords,        // those of its pointer parameters too, handles aside
};

template <Needs needs, class Argument>
bool isMissing(const Argument& argument) {
    if constexpr (needs == Needs::AllRecords && std::is_pointer_v<Argument> && !TypedHandle<Argument>)
        return argument == nullptr;
    else
        return false;
}

template <Needs needs, class Record>
bool isMissing(const RequiredArgument<Record>& argument) {
    return argument.record == nullptr;
}

template <class Data, auto Function, Needs needs, class Self, class... Parameter>
OwnedValue invoke(Call& call, Parameters<Self, Parameter...>) {
    const auto run = [&call](auto&... arguments) {
        if ((isMissing<needs>(arguments) || ...))
            return OwnedValue::ofInteger(call.script, 0);
        const auto function = [&]() -> decltype(auto) {
            auto& data = *static_cast<Data*>(call.script.data());
            return std::invoke(Function, dataAs<Self>(data), std::move(arguments)...);
        };
        if constexpr (std::is_void_v<decltype(function())>)
            return function(), OwnedValue(call.script);
        else
            return toValue(call.script, function());
    };
    // Braces, so that the arguments are taken from first to last.
    std::tuple<decltype(takeArgument<Parameter>(call))...> arguments{takeArgument<Parameter>(call)...};
    return std::apply(run, arguments);
}

template <class Data, auto Function, Needs needs = Needs::ReferencedRecords>
OwnedValue thunk(Call& call) {
    return invoke<Data, Function, needs>(call, decltype(parametersOf(Function)){});
}

} // namespace casement
