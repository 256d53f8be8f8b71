/*
 * Converts text between character sets one character at a time: each is decoded from the source
 * bytes to a single code point, then encoded in the target set. iconv_open turns two names into a
 * pair of CharacterSet values on the heap, iconv runs the decode and encode loop over that pair,
 * and iconv_close frees it. UTF-8, UTF-16LE and ASCII are worked out by hand, while other sets go
 * through the Windows code-page calls. The loop never changes the descriptor, so progress lives
 * only in the caller's pointers and counts.
 */
#include "framework/iconv/iconv.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>
#include <span>

namespace {

using Bytes = std::span<const unsigned char>;

constexpr UINT Utf16CodePage = 1200;
constexpr UINT AsciiCodePage = 20127;

// One character read, or the errno that says why not.
struct Decoded {
    char32_t character = 0;
    std::size_t size = 0;
    int error = 0;
};
// EILSEQ says that these bytes can never become a character. EINVAL says that the input ends
// inside one, so the caller may come back with the rest.
constexpr Decoded Invalid{.error = EILSEQ};
constexpr Decoded Incomplete{.error = EINVAL};

// One character written; of size 0 when the character set lacks it.
struct Encoded {
    // Four bytes hold the longest results, a UTF-8 sequence or a surrogate pair. add() does not
    // check the bound.
    std::array<unsigned char, 4> bytes{};
    std::size_t size = 0;

    void add(unsigned byte) { bytes[size++] = static_cast<unsigned char>(byte); }
};

Decoded decodeUtf8(Bytes input) {
    const unsigned lead = input[0];
    if (lead < 0x80)
        return {lead, 1};
    // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong forms, and a
    // lead above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return Invalid;

    const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2 82 AC
    // starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x7F >> size);
    // The narrowed range holds for the second byte only, so the step widens it again for the later
    // ones.
    for (std::size_t i = 1; i < size; ++i, lowest = 0x80, highest = 0xBF) {
        // Bytes are judged in order, so a cut-off sequence with a wrong byte in it is Invalid, and
        // only a good beginning is Incomplete.
        if (i == input.size())
            return Incomplete;
        if (input[i] < lowest || input[i] > highest)
            return Invalid;
        character = character << 6 | (input[i] & 0x3F);
    }
    return {character, size};
}

Encoded encodeUtf8(char32_t character) {
    constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each threshold reached adds one continuation byte. 0x20AC passes two of them, giving 0xE0 |
    // 2, then 0x82 and 0xAC.
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    Encoded encoded;
    encoded.add(Leads[trailing] | character >> 6 * trailing);
    while (trailing-- > 0)
        encoded.add(0x80 | (character >> 6 * trailing & 0x3F));
    return encoded;
}

Decoded decodeUtf16(Bytes input) {
    // Joins two bytes with the low one first. It checks no bounds, so each unit may be read only
    // after the size test for it.
    const auto unit = [input](int index) -> char32_t { return input[2 * index] | input[2 * index + 1] << 8; };
    if (input.size() < 2)
        return Incomplete;
    if (IS_LOW_SURROGATE(unit(0)))
        return Invalid;
    if (!IS_HIGH_SURROGATE(unit(0)))
        return {unit(0), 2};
    if (input.size() < 4)
        return Incomplete;
    if (!IS_LOW_SURROGATE(unit(1)))
        return Invalid;
    // D83D DE00 leaves 0x3D and 0x200, which join to 0xF600 and make 0x1F600.
    return {0x10000 + ((unit(0) & 0x3FF) << 10 | (unit(1) & 0x3FF)), 4};
}

Encoded encodeUtf16(char32_t character) {
    Encoded encoded;
    const auto add = [&encoded](unsigned unit) {
        encoded.add(unit & 0xFF);
        encoded.add(unit >> 8);
    };
    if (character < 0x10000) {
        add(character);
    } else {
        // The low half needs no subtraction, because 0x10000 has no bits in its lowest ten.
        // 0x1F600 gives D83D and DE00.
        add(HIGH_SURROGATE_START + ((character - 0x10000) >> 10));
        add(LOW_SURROGATE_START + (character & 0x3FF));
    }
    return encoded;
}

struct CharacterSet {
    UINT codePage;
    // EUC-KR and GB2312 are the part of their code page where both bytes of a pair are 0xA1 or more.
    bool euc = false;

    // The input must hold at least one byte, since the first is read without a check.
    Decoded decode(Bytes input) const {
        switch (codePage) {
        case CP_UTF8:
            return decodeUtf8(input);
        case Utf16CodePage:
            return decodeUtf16(input);
        case AsciiCodePage:
            return input[0] < 0x80 ? Decoded{input[0], 1} : Invalid;
        default:
            return decodeCodePage(input);
        }
    }

    Encoded encode(char32_t character) const {
        switch (codePage) {
        case CP_UTF8:
            return encodeUtf8(character);
        case Utf16CodePage:
            return encodeUtf16(character);
        case AsciiCodePage:
            return character < 0x80 ? encodeUtf8(character) : Encoded{};
        default:
            return encodeCodePage(character);
        }
    }

    // Code pages with shift states or longer sequences cannot be taken a character at a time.
    bool isSupported() const {
        // GetCPInfo fails for a code page that the system lacks, so names that parse well can
        // still be turned down here.
        CPINFO info;
        return codePage == CP_UTF8 || codePage == Utf16CodePage || codePage == AsciiCodePage ||
               (GetCPInfo(codePage, &info) && info.MaxCharSize <= 2);
    }

private:
    Decoded decodeCodePage(Bytes input) const {
        const std::size_t size = IsDBCSLeadByteEx(codePage, input[0]) ? 2 : 1;
        if (input.size() < size)
            return Incomplete;
        // The tests run in this order so that input[1] is read only for a pair. A single byte of
        // 0x80 or more is no character in the EUC sets.
        if (euc && input[0] >= 0x80 && (size == 1 || input[0] < 0xA1 || input[1] < 0xA1))
            return Invalid;
        wchar_t unit = 0;
        const auto* bytes = reinterpret_cast<const char*>(input.data());
        // There is room for one unit only, so a sequence that maps to more fails, as does one
        // without a mapping.
        if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(size), &unit, 1) != 1)
            return Invalid;
        return {unit, size};
    }

    Encoded encodeCodePage(char32_t character) const {
        Encoded encoded;
        // The cast drops the high bits: 0x1F600 becomes 0xF600. The comparison below uses the
        // whole character, so such a one is never taken as exact.
        const auto unit = static_cast<wchar_t>(character);
        auto* bytes = reinterpret_cast<char*>(encoded.bytes.data());
        encoded.size = WideCharToMultiByte(codePage, 0, &unit, 1, bytes, 2, nullptr, nullptr);
        // Only what reads back as itself is the character; the rest is a look-alike or a question mark.
        const bool exact =
            encoded.size > 0 && decodeCodePage({encoded.bytes.data(), encoded.size}).character == character;
        // Reading back also applies the EUC range, so a character that code page 936 places
        // outside it does not count as GB2312.
        return exact ? encoded : Encoded{};
    }
};

// The number in a name such as "CP1252".
std::optional<UINT> numberAfter(const char* prefix, const char* name) {
    if (_strnicmp(name, prefix, std::strlen(prefix)) != 0)
        return {};
    UINT number = 0;
    const char* end = name + std::strlen(name);
    // The digits must reach the end of the name and fit a UINT: "CP1252" gives 1252, while "CP",
    // "CP12x" and a number too large give nothing.
    const auto parsed = std::from_chars(name + std::strlen(prefix), end, number);
    return parsed.ec == std::errc{} && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<CharacterSet> characterSetNamed(const char* name) {
    static constexpr std::pair<const char*, CharacterSet> Names[] = {
        {"UTF-8", {CP_UTF8}},
        {"UTF-16LE", {Utf16CodePage}},
        {"wchar_t", {Utf16CodePage}},
        {"ASCII", {AsciiCodePage}},
        {"EUC-KR", {949, true}},
        {"Shift_JIS", {932}},
        {"GBK", {936}},
        {"GB2312", {936, true}},
        {"BIG5", {950}},
        {"MACINTOSH", {10000}},
        {"ISO-8859-11", {874}},
    };
    // The table goes first, so that ISO-8859-11 becomes 874 before the rule for the other ISO
    // names could make it 28601.
    for (const auto& [known, set] : Names)
        if (_stricmp(name, known) == 0)
            return set;
    if (*name == '\0' || _stricmp(name, "char") == 0)
        return CharacterSet{GetACP()};
    // ISO-8859-15 gives 28605. Gaps in the series are left for isSupported() to find.
    if (const auto number = numberAfter("ISO-8859-", name); number && *number >= 1 && *number <= 16)
        return CharacterSet{28590 + *number};
    // Numbers 0 to 3 stand for system defaults such as CP_ACP, not for a fixed code page. CP65001
    // equals CP_UTF8 and so takes the hand-written path.
    for (const char* prefix : {"CP", "WINDOWS-"})
        if (const auto number = numberAfter(prefix, name); number && *number > CP_THREAD_ACP)
            return CharacterSet{*number};
    return {};
}

struct Converter {
    CharacterSet to;
    CharacterSet from;
};

// The C-style cast serves both result types, the pointer iconv_t and the integer size_t.
template <class Result>
Result failure(int error) {
    errno = error;
    return (Result)-1;
}

} // namespace

iconv_t iconv_open(const char* toCode, const char* fromCode) {
    const auto to = characterSetNamed(toCode);
    const auto from = characterSetNamed(fromCode);
    if (!to || !from || !to->isSupported() || !from->isSupported())
        return failure<iconv_t>(EINVAL);
    // With nothrow, a lack of memory comes back as ENOMEM instead of an exception crossing a
    // C-style interface.
    auto* converter = new (std::nothrow) Converter{*to, *from};
    return converter ? converter : failure<iconv_t>(ENOMEM);
}

std::size_t iconv(iconv_t descriptor, char** input, std::size_t* inputLeft, char** output,
                  std::size_t* outputLeft) {
    const auto& converter = *static_cast<const Converter*>(descriptor);
    // Without input the caller asks to end a shift state, and these character sets have none.
    while (input && *inputLeft > 0) {
        // Nothing moves until a character is both read and written, so after any error the
        // pointers still stand at the character that caused it, and the caller can go on from
        // there with more input or room.
        const Decoded read = converter.from.decode({reinterpret_cast<unsigned char*>(*input), *inputLeft});
        if (read.error)
            return failure<std::size_t>(read.error);
        const Encoded written = converter.to.encode(read.character);
        if (written.size == 0)
            return failure<std::size_t>(EILSEQ);
        if (written.size > *outputLeft)
            return failure<std::size_t>(E2BIG);
        *output = std::copy_n(written.bytes.begin(), written.size, *output);
        *outputLeft -= written.size;
        *input += read.size;
        *inputLeft -= read.size;
    }
    // iconv counts inexact conversions, and an inexact one ends in EILSEQ here, so the count is
    // zero.
    return 0;
}

// Takes only what a successful iconv_open returned. The failure value -1 is no object and must not
// come here.
int iconv_close(iconv_t descriptor) {
    delete static_cast<Converter*>(descriptor);
    return 0;
}
