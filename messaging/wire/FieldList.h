// Reading a payload. Whatever lengths it claims, all that comes out lies within it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace casement::wire {

// A count, then each field's length and bytes. The count is not consulted: a kind has the fields it has.
class FieldList {
public:
    explicit FieldList(std::string_view payload) : nothing(payload.substr(0, 0)), rest(payload) {
        takeNumber();
    }

    // A field that does not fit is empty, and so are all after it.
    std::string_view next() {
        const std::size_t length = takeNumber();
        if (length > rest.size()) {
            rest = {};
            return nothing;
        }
        const std::string_view field = rest.substr(0, length);
        rest.remove_prefix(length);
        return field;
    }

private:
    std::uint32_t takeNumber() {
        std::uint32_t number = UINT32_MAX; // which never fits
        if (rest.size() >= sizeof number) {
            std::memcpy(&number, rest.data(), sizeof number);
            rest.remove_prefix(sizeof number);
        }
        return number;
    }

    std::string_view nothing;
    std::string_view rest;
};

// UTF-16 text up to its terminator, or to the end of the bytes. A copy, since it may lie at an odd address.
template <class Unit>
std::basic_string<Unit> wideTextIn(std::string_view bytes) {
    static_assert(sizeof(Unit) == 2);
    std::size_t size = 0;
    while (size + 1 < bytes.size() && (bytes[size] != 0 || bytes[size + 1] != 0))
        size += sizeof(Unit);
    std::basic_string<Unit> text(size / sizeof(Unit), Unit{});
    bytes.copy(reinterpret_cast<char*>(text.data()), size);
    return text;
}

} // namespace casement::wire
