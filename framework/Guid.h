#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace casement {

// The id written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". A malformed one does not compile.
consteval GUID guid(const char (&text)[39]) {
    const auto hex = [&text](int start, int digits) {
        std::uint32_t value = 0;
        for (const char digit : std::string_view(text + start, digits)) {
            constexpr std::string_view Digits = "0123456789ABCDEF";
            if (Digits.find(digit) == Digits.npos)
                throw "not an upper-case hexadecimal digit";
            value = value * 16 + Digits.find(digit);
        }
        return value;
    };
    GUID id{hex(1, 8), static_cast<WORD>(hex(10, 4)), static_cast<WORD>(hex(15, 4)), {}};
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 20 : 21) + 2 * i, 2));
    return id;
}

} // namespace casement
