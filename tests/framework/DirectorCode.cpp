// A script's character set on its way to Windows through a plug-in, as a script meets it.
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

class DirectorCode : public XtraTest {
protected:
    Value text = host.create("Char");

    std::string bytes() const { return text["Pointer"].address<const char*>(); }
};

TEST_F(DirectorCode, NamesACharacterSetAsPeopleWriteIt) {
    text.set("DirectorCode", "LATIN1");
    text.call("SetText", "caf\xE9");
    EXPECT_EQ(bytes(), "caf\xE9");
    text.set("DirectorCode", "MAC");
    EXPECT_EQ(text["Text"], "caf\x8E");
    text.set("DirectorCode", "klingon");
    EXPECT_EQ(text["Text"], "caf?");
}

UINT WINAPI utf8CodePage() {
    return CP_UTF8;
}

// Windows 10 can make UTF-8 the system's code page, which libiconv knows by that name alone.
TEST_F(DirectorCode, CharIsUtf8WhereThatIsTheSystemsCodePage) {
    const ImportSwap utf8(host.module("Char").handle(), "GetACP", utf8CodePage);
    text.call("SetText", "café");
    EXPECT_EQ(bytes(), "caf\xC3\xA9");
    EXPECT_EQ(text["Text"], "café");
}

} // namespace
} // namespace casement::tests
