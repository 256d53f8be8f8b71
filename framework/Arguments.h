// What a script's argument is to a C++ parameter.
#pragma once

#include "framework/Results.h"

#include <cstring>
#include <functional>
#include <span>

namespace casement {

// One property access or method call, on its way to the plug-in's function.
struct Call {
    CScript& script;
    std::span<const LingoValue> arguments; // those not yet taken; the object itself is not among them
    bool takesAnyInteger = false;          // a direct property write, where a float counts as its integer

    // Void beyond the last one.
    ValueView take() {
        if (arguments.empty())
            return {script, {}};
        const ValueView next(script, arguments.front());
        arguments = arguments.subspan(1);
        return next;
    }

    std::optional<std::int32_t> takeInteger() {
        return takesAnyInteger ? take().toInteger() : take().integer();
    }
};

// HDC, HWND and the like, as the Windows headers declare them. HANDLE is void*, and is not one.
template <class T>
concept TypedHandle = std::is_pointer_v<T> && requires(T handle) {
    handle->unused;
};

// A converted text that lasts for the call, for parameters that do not own theirs.
template <class Char>
struct TextArgument {
    std::basic_string<Char> text;

    operator const Char*() const { return text.c_str(); }
    operator std::basic_string_view<Char>() const { return text; }
};

// The data of an object argument, for a parameter that cannot do without it.
template <class Record>
struct RequiredArgument {
    Record* record;

    operator Record&() const { return *record; }
};

//   parameter                      takes                                  missing or of another type
//   integer, bool                  an integer                             0
//   optional<int32_t>              an integer                             empty, for another default
//   float, double                  a float or an integer                  0.0
//   string, string_view,           a string, converted to the character   the empty text
//     const char*, const wchar_t*    set of the type (see Text.h)
//   HDC, HWND, ...                 the handle at an object's Pointer      null
//   any other pointer              an object's Pointer                    null
//   a reference to a record        the record at an object's Pointer      the call answers 0 instead
//   ValueView                      any value                              void
//   optional<ValueView>            any value                              empty only when missing
//   CScript&                       no argument: it is the object called
//
// Flattened, so that an argument costs one call of ours beside those of the host.
template <class Parameter>
[[gnu::flatten]] auto takeArgument(Call& call) {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::same_as<T, CScript>) {
        return std::ref(call.script);
    } else if constexpr (std::same_as<T, ValueView>) {
        return call.take();
    } else if constexpr (std::same_as<T, std::optional<ValueView>>) {
        return call.arguments.empty() ? T() : T(call.take());
    } else if constexpr (std::same_as<T, std::optional<std::int32_t>>) {
        return call.takeInteger();
    } else if constexpr (Integer<T> && !std::is_enum_v<T>) {
        return static_cast<T>(call.takeInteger().value_or(0));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(call.take().number().value_or(0.0));
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, std::string_view>) {
        return TextArgument<char>{call.take().text<char>()};
    } else if constexpr (std::same_as<T, const wchar_t*> || std::same_as<T, std::wstring_view>) {
        return TextArgument<wchar_t>{call.take().text<wchar_t>()};
    } else if constexpr (StringOrView<T>) {
        return call.take().text<typename T::value_type>();
    } else if constexpr (TypedHandle<T>) {
        T handle = nullptr;
        if (const void* cell = ReadObjectPointer(call.take()))
            std::memcpy(&handle, cell, sizeof(T));
        return handle;
    } else if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(ReadObjectPointer(call.take()));
    } else {
        static_assert(std::is_lvalue_reference_v<Parameter>, "Scripts have no argument for this type.");
        using Record = std::remove_reference_t<Parameter>;
        return RequiredArgument<Record>{static_cast<Record*>(ReadObjectPointer(call.take()))};
    }
}

} // namespace casement
