/*
 * Converts text between the Director side's code and the three Windows character types, and fills
 * fixed buffers with it. Both conversions first try a plain copy, unit by unit, and go through
 * IconvString only when that would change the text. The buffer functions choose how much of a text
 * fits, then leave copying and zero filling to store.
 */
#include "framework/Text.h"

#include "framework/IconvString.h"

#include <algorithm>
#include <cstring>

namespace casement {
namespace {

template <class Char>
constexpr const char* CodeOf = SystemCode;
template <>
constexpr const char* CodeOf<wchar_t> = WideCode;
template <>
constexpr const char* CodeOf<char8_t> = Utf8Code;

// Nearly all text is ASCII under the default code, and that needs no converter.
template <class Char>
bool isSameOnBothSides(std::basic_string_view<Char> text, const char* directorCode) {
    // The units are compared as unsigned: as a signed char, the byte 0xE9 would be -23 and pass
    // for ASCII.
    return std::strcmp(directorCode, "UTF-8") == 0 &&
           std::ranges::all_of(text, [](std::make_unsigned_t<Char> unit) { return unit < 0x80; });
}

std::string convert(const char* toCode, const char* fromCode, std::string_view bytes) {
    IconvString converter;
    converter.SetToCode(toCode);
    converter.SetFromCode(fromCode);
    return converter.Convert(bytes);
}

template <class Char>
void store(std::span<Char> buffer, std::basic_string_view<Char> text) {
    // move, not copy, because the text may overlap the buffer. The text must be no longer than the
    // buffer, or subspan is out of range.
    std::char_traits<Char>::move(buffer.data(), text.data(), text.size());
    std::ranges::fill(buffer.subspan(text.size()), Char{});
}

// The size of the character that `text` starts with, in the system's code page.
std::size_t firstCharacterSize(std::string_view text) {
    if (GetACP() != CP_UTF8)
        return IsDBCSLeadByte(text[0]) && text.size() > 1 ? 2 : 1;
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

} // namespace

template <class Char>
std::basic_string<Char> fromLingoText(std::string_view text, const char* directorCode) {
    if (isSameOnBothSides(text, directorCode))
        return {text.begin(), text.end()};
    const std::string bytes = convert(CodeOf<Char>, directorCode, text);
    // Rounds down to whole units: 5 bytes make two wchar_t, and the odd byte is dropped.
    std::basic_string<Char> converted(bytes.size() / sizeof(Char), Char{});
    std::memcpy(converted.data(), bytes.data(), converted.size() * sizeof(Char));
    return converted;
}

template <class Char>
std::string toLingoText(std::basic_string_view<Char> text, const char* directorCode) {
    if (isSameOnBothSides(text, directorCode))
        return {text.begin(), text.end()};
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Char));
    return convert(directorCode, CodeOf<Char>, bytes);
}

// The templates are defined here alone, so another character type needs its own lines.
template std::string fromLingoText(std::string_view, const char*);
template std::wstring fromLingoText(std::string_view, const char*);
template std::u8string fromLingoText(std::string_view, const char*);
template std::string toLingoText(std::string_view, const char*);
template std::string toLingoText(std::wstring_view, const char*);
template std::string toLingoText(std::u8string_view, const char*);

void storeCut(std::span<wchar_t> buffer, std::wstring_view text) {
    if (buffer.empty())
        return;
    // One unit stays free for the terminator. With a buffer of 4 and "ab" plus a surrogate pair,
    // size starts at 3, between the halves, and drops to 2.
    std::size_t size = std::min(text.size(), buffer.size() - 1);
    if (size > 0 && size < text.size() && IS_SURROGATE_PAIR(text[size - 1], text[size]))
        --size;
    store(buffer, text.substr(0, size));
}

void storeCut(std::span<char> buffer, std::string_view text) {
    std::size_t size = 0;
    while (size < text.size()) {
        const std::size_t next = size + firstCharacterSize(text.substr(size));
        // Reaching the buffer's size would leave no room for the terminator. An empty buffer stops
        // at once.
        if (next >= buffer.size())
            break;
        size = next;
    }
    store(buffer, text.substr(0, size));
}

void storeWhole(std::span<wchar_t> buffer, std::wstring_view text) {
    store(buffer, text.size() < buffer.size() ? text : std::wstring_view());
}

} // namespace casement
