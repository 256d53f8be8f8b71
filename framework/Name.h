#pragma once

#include "framework/MoaUtils.h"

#include <algorithm>
#include <optional>

namespace casement {

// A name that becomes a symbol once per loaded module. Write it as "high"_name.
class Name {
public:
    explicit constexpr Name(const char* text) : text(text) {}

    LingoSymbol symbol(const MoaUtils& utils);

private:
    const char* text;
    std::optional<LingoSymbol> known;
};

template <std::size_t Size>
struct NameLiteral {
    consteval NameLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size];
};

template <NameLiteral Literal>
inline constinit Name nameOfLiteral{Literal.text};

template <NameLiteral Literal>
constexpr Name& operator""_name() {
    return nameOfLiteral<Literal>;
}

} // namespace casement
