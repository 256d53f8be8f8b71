#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

const char* bytesOf(const Value& object) {
    return object["Pointer"].address<const char*>();
}

class Char : public XtraTest {
protected:
    Value text = host.create("Char");
};

TEST_F(Char, HoldsTextInTheSystemsCodePage) {
    const auto* cell = text["PPointer"].address<const char**>();
    EXPECT_EQ(text["Pointer"], 0);
    EXPECT_EQ(text["Text"], "");

    EXPECT_EQ(text.call("SetText", "café"), 4);
    EXPECT_STREQ(bytesOf(text), "caf\xE9");
    EXPECT_EQ(text.call("GetText"), "café");

    text.set("Text", "tea");
    EXPECT_STREQ(*cell, "tea");

    EXPECT_EQ(text.call("SetText", 7), 0);
    EXPECT_STREQ(bytesOf(text), "");
}

TEST_F(Char, MakesOthersAndStaysAsItIs) {
    text.set("Text", "mine");
    EXPECT_STREQ(bytesOf(text.call("New", "é")), "\xE9");
    EXPECT_STREQ(bytesOf(text.call("New")), "");

    const Value utf8 = text.call("CreateUTF8", "é");
    EXPECT_STREQ(bytesOf(utf8), "\xC3\xA9");
    EXPECT_EQ(utf8["Text"], "Ã©");
    EXPECT_EQ(text["Text"], "mine");
}

TEST_F(Char, TakesDataFromItsOwnTextAndFromNothing) {
    text.set("Text", "abcdef");
    text.setData(bytesOf(text) + 2);
    EXPECT_EQ(text["Text"], "cdef");

    text.setData(nullptr);
    EXPECT_EQ(text["Pointer"], 0);
    EXPECT_EQ(text["Text"], "");
}

TEST_F(Char, TextEndsWithTheStorage) {
    text.set("Text", "abc");
    text["Pointer"].address<char*>()[3] = 'd';
    EXPECT_EQ(text["Text"], "abcd");
}

} // namespace
} // namespace casement::tests
