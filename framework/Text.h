// Text on its way between a script and Windows. On the Windows side the type says the character set:
// char is the system's code page, wchar_t is UTF-16 and char8_t is UTF-8.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

namespace casement {

template <class Char>
std::basic_string<Char> fromLingoText(std::string_view text, const char* directorCode);

template <class Char>
std::string toLingoText(std::basic_string_view<Char> text, const char* directorCode);

// The text in a field or buffer: up to its terminator, or to its end if it has none.
template <class Units>
auto textIn(const Units& units) {
    using Char = std::remove_cvref_t<decltype(*std::data(units))>;
    const std::basic_string_view<Char> whole(std::data(units), std::size(units));
    return whole.substr(0, whole.find(Char{}));
}

// The text that a record points at. A null pointer or an integer resource id is the empty text.
template <class Char>
std::basic_string_view<Char> textAt(const Char* pointer) {
    return IS_INTRESOURCE(pointer) ? std::basic_string_view<Char>() : pointer;
}

// These fill a buffer with a text and zeros to its end. The text may lie in the buffer itself.

// For display text: what does not fit is cut, never inside a character.
void storeCut(std::span<wchar_t> buffer, std::wstring_view text);
void storeCut(std::span<char> buffer, std::string_view text);

// For a path, command or name, which would name something else if cut: too long, it leaves the buffer empty.
void storeWhole(std::span<wchar_t> buffer, std::wstring_view text);

} // namespace casement
