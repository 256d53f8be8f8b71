#pragma once

#include "framework/Binding.h"

#include <string_view>

namespace casement {

// How a property write reaches its function.
enum class Route : std::uint8_t {
    Direct,    // with the new value alone; a float counts as its integer
    Forwarded, // as a method call would: the index values, then the new value, each strictly typed
    Accessors, // forwarded, and the methods Get<name> and Set<name> exist too
};

// One row of a plug-in's table, without the type of its data.
struct Row {
    // The row's line of the interface text, such as "+left:LONG" or "LineTo(x:int, y:int):BOOL".
    // A bare name, without a type, is answered but not listed.
    const char* entry;
    Thunk* read = nullptr;
    Thunk* write = nullptr;
    Thunk* method = nullptr;
    Route route = Route::Direct;

    constexpr bool isListed() const { return std::string_view(entry).find(':') != std::string_view::npos; }

    constexpr std::string_view name() const {
        std::string_view text = entry;
        text.remove_prefix(text.find_first_not_of("+-#"));
        return text.substr(0, text.find_first_of("([:"));
    }
};

} // namespace casement
