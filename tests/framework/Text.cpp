#include "framework/Text.h"

#include "framework/IconvString.h"

#include <gmock/gmock.h>

namespace casement {
namespace {

using namespace std::literals;

struct Conversion {
    const char* fromCode;
    std::string_view input;
    const char* toCode;
    std::string_view output;
};

void expectConversions(std::initializer_list<Conversion> conversions) {
    for (const auto& [fromCode, input, toCode, output] : conversions) {
        IconvString converter;
        converter.SetToCode(toCode);
        converter.SetFromCode(fromCode);
        EXPECT_EQ(converter.Convert(input), output) << fromCode << " to " << toCode;
    }
}

// Names and aliases as scripts write them, each with the bytes of one text.
TEST(Text, EveryCodeNameConvertsBothWays) {
    const std::tuple<const char*, std::string_view, std::string_view> cases[] = {
        {"", "é€", "\xE9\x80"},
        {"CHAR", "é€", "\xE9\x80"},
        {"wchar_t", "a😀", "a\0\x3D\xD8\x00\xDE"sv},
        {"utf-16le", "한", "\x5C\xD5"},
        {"UTF-16", "a", "\xFE\xFF\0a"sv},
        {"ascii", "plain", "plain"},
        {"LATIN1", "café", "caf\xE9"},
        {"ISO-8859-1", "é", "\xE9"},
        {"iso-8859-15", "€", "\xA4"},
        {"ISO_8859-15", "€", "\xA4"},
        {"MS-ANSI", "€", "\x80"},
        {"Windows-1251", "Ж", "\xC6"},
        {"KOI8-R", "Ж", "\xF6"},
        {"MAC", "é", "\x8E"},
        {"Macintosh", "é", "\x8E"},
        {"cp437", "é", "\x82"},
        {"CP850", "Ø", "\x9D"},
        {"EUC-KR", "한", "\xC7\xD1"},
        {"CP949", "똠", "\x8C\x63"},
        {"shift_jis", "表¥", "\x95\x5C\x5C"},
        {"CP932", "表\\", "\x95\x5C\x5C"},
        {"ISO-2022-JP", "a表b", "a\x1B$BI=\x1B(Bb"},
        {"EUC-JISX0213", "表", "\xC9\xBD"},
        {"GBK", "中", "\xD6\xD0"},
        {"GB2312", "中", "\xD6\xD0"},
        {"Big5", "中", "\xA4\xA4"},
    };
    for (const auto& [code, utf8, bytes] : cases)
        expectConversions({{"UTF-8", utf8, code, bytes}, {code, bytes, "utf-8", utf8}});
}

// Shift_JIS and EUC-KR are the standards alone; CP932 and CP949 are Windows' own tables.
TEST(Text, StandardSetsDifferFromWindowsOwn) {
    expectConversions({
        {"UTF-8", "C:\\表~", "Shift_JIS", "C:?\x95\x5C?"},
        {"UTF-8", "C:\\表~", "CP932", "C:\\\x95\x5C~"},
        {"UTF-8", "똠", "EUC-KR", "?"},
        {"UTF-8", "똠", "CP949", "\x8C\x63"},
    });
}

TEST(Text, TranslitAndIgnoreOnTheTargetDoWhatTheySay) {
    expectConversions({
        {"UTF-8", "€ä😀z", "ISO-8859-1//TRANSLIT", "EUR\xE4?z"},
        {"UTF-8", "€ä😀z", "ASCII//TRANSLIT", "EUR\"a?z"},
        {"UTF-8", "é😀\xFFz\xE2\x82", "ASCII//IGNORE", "z"},
        {"UTF-8", "€😀z", "ISO-8859-1//TRANSLIT//IGNORE", "EURz"},
        {"char", "\x81z", "UTF-8//IGNORE", "z"},
        {"ISO-8859-1//IGNORE", "\xE9", "ASCII", "?"}, // as libiconv does, a source's suffix changes nothing
    });
}

TEST(Text, ABadSequenceBecomesOneQuestionMarkAndTheRestConverts) {
    expectConversions({
        {"UTF-8", "a\xFF\xFEz", "UTF-8", "a??z"},
        {"UTF-8", "a\xE2\x82z", "UTF-8", "a?z"},
        {"UTF-8", "\xE2\x82é", "UTF-8", "?é"},
        {"UTF-8", "a\xF0\x9F\x98", "UTF-8", "a?"},
        {"UTF-8", "..\xC0\xAFz", "UTF-8", "..??z"}, // an overlong slash
        {"wchar_t", "\x3D\xD8z\0"sv, "UTF-8", "?z"},
        {"wchar_t", "z\0\x00\xDEz"sv, "UTF-8", "z??"},
        {"UTF-32LE", "a\0\0\0\0\0\x11\0z\0\0\0"sv, "UTF-8", "a?z"},
        {"EUC-KR", "\xC7\\z", "UTF-8", "?\\z"},
        {"EUC-KR", "\xAD\xA1\xC7\xD1", "UTF-8", "?한"},
        {"ASCII", "\xE9z", "UTF-8", "?z"},
    });
}

TEST(Text, ACharacterThatTheTargetLacksBecomesAQuestionMarkNeverALookAlike) {
    expectConversions({
        {"UTF-8", "ā／∞z", "char", "???z"},
        {"UTF-8", "a😀z", "char", "a?z"},
        {"UTF-8", "éz", "ASCII", "?z"},
        {"UTF-8", "똠z", "EUC-KR", "?z"},
    });
}

TEST(Text, UnderAnUnknownNameOnlyAsciiPasses) {
    expectConversions({
        {"klingon", "aéz", "char", "a??z"},
        {"CP1", "a\xE9z", "wchar_t", "a\0?\0z\0"sv},
        {"wchar_t", "a\0\xE9\0"sv, "CP99999999999", "a?"},
        {"UTF-8", "é", "UTF8", "?"},    // libiconv knows only UTF-8
        {"UTF-8", "é", "CP10000", "?"}, // a code page of Windows that libiconv calls MACINTOSH
    });
}

TEST(Text, ALongTextThatGrowsIsNotCutShort) {
    const std::string converted = toLingoText(std::string_view(std::string(100'000, '\x80')), "UTF-8");
    EXPECT_EQ(converted.size(), 300'000u);
    EXPECT_EQ(fromLingoText<wchar_t>(converted, "UTF-8"), std::wstring(100'000, L'€'));
}

TEST(Text, ABufferGetsWhatFitsOrNothing) {
    wchar_t buffer[4];
    storeCut(buffer, L"ab😀");
    EXPECT_THAT(buffer, testing::ElementsAre('a', 'b', 0, 0));
    storeWhole(buffer, L"abc");
    EXPECT_EQ(textIn(buffer), L"abc");
    storeWhole(buffer, L"abcd");
    EXPECT_EQ(textIn(buffer), L"");
}

TEST(KoreanText, CharIsTheSystemsCodePage) {
    expectConversions({
        {"UTF-8", "한é", "char", "\xC7\xD1?"},
        {"", "\xC7\xD1\xC7", "UTF-8", "한?"},
    });
}

TEST(KoreanText, IsNeverCutInsideACharacter) {
    char buffer[4];
    storeCut(buffer, "\xC7\xD1\xC7\xD1");
    EXPECT_EQ(textIn(buffer), "\xC7\xD1");
}

} // namespace
} // namespace casement
