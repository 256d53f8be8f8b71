// What the window, menu and input objects list. Scripts display and search these texts, so their words stay.
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

// A block's title line, after its black square.
std::string block(const char* title) {
    return std::string("\xA1\xE1") + title + '\r';
}

const std::string WindowClassCommon = block("common") +
                                      "Interface():STRING\rGetDirectorCode():STRING\r"
                                      "SetDirectorCode(code:STRING):void\rGetPointer():int\r"
                                      "+Directorcode:STRING\r-Pointer:int\r-IID:GUID()\r";
const std::string InputCommon =
    block("common") + "-IID:GUID\r-Interface:STRING\r+Directorcode:STRING\r-Pointer:LONG_PTR\r";

struct ListedText {
    const char* xtra;
    std::string start;
    std::vector<std::string> within; // each a run of whole lines
    std::string end;
};

const ListedText Texts[] = {
    {"HMENU",
     block("common") + "-Interface:STRING\r-pointer:LONG_PTR\r+Directorcode:STRING\r-IID:GUID\r" +
         "+handle:LONG_PTR\r" + block("HMENU") +
         "TrackPopupMenu(flags:UINT, x:int, y:int, hwnd:HWND,rect:RECT):BOOL\r",
     {"\rGetSubMenu(pos:int):HMENU\r", ":BOOL\r-MF_INSERT:DWORD\r-MF_CHANGE:DWORD\r"},
     "\r-MFS_DEFAULT:DWORD\r-GMDI_USEDISABLED:DWORD\r-GMDI_GOINTOPOPUPS:DWORD\r"},
    {"WNDPROC",
     block("common") +
         "Interface():STRING\rGetDirectorCode():STRING\rSetDirectorCode(code:STRING):void\r"
         "+Directorcode:STRING\r-IID:GUID()\r" +
         block("WNDPROC"),
     {},
     block("WNDPROC")},
    {"WNDCLASS",
     WindowClassCommon + block("WNDCLASSW") +
         "SetMenuName(value:STRING):void\rSetClassName(value:STRING):void\r+style:UINT\r+lpfnWndProc:WNDPROC\r",
     {"\r+lpszMenuName:STRING\r+lpszClassName:STRING\r-CS_VREDRAW:DWORD\r"},
     "\r-CS_IME:DWORD\r-CS_DROPSHADOW:DWORD\r"},
    {"WNDCLASSEX",
     WindowClassCommon + block("WNDCLASSEXW") +
         "SetMenuName(value:STRING):void\rSetClassName(value:STRING):void\r+cbSize:UINT\r+style:UINT\r",
     {"\r+lpszClassName:STRING\r+hIconSm:HICON\r-CS_VREDRAW:DWORD\r"},
     "\r-CS_DROPSHADOW:DWORD\r"},
    {"MSG",
     block("common") +
         "Interface():STRING\rGetDirectorCode():STRING\rSetDirectorCode(code:STRING):void\r"
         "GetPointer():int\r+Directorcode:STRING\r-Pointer:int\r" +
         block("MSG") + "GetHWND():HWND\r",
     {"\rGetPoint():POINT\rSetHWND(val:HWND):void\r",
      "\rSetPoint(val:POINT):void\r-IID:GUID()\r+HWND:HWND\r"},
     "\r+Point:POINT\r"},
    {"KEYBDINPUT",
     InputCommon + block("KEYBDINPUT") +
         "+Flags:DWORD\r+ExtraInfo:ULONG_PTR\r+Time:DWORD\r+Scan:WORD\r+Vk:WORD\r-VK_LBUTTON:DWORD\r",
     {"\r-VK_KANJI:DWORD\r-VK_ESCAPE:DWORD\r-VK_CONVERT:DWORD\r"},
     "\r-VK_ZOOM:DWORD\r-VK_NONAME:DWORD\r-VK_PA1:DWORD\r-VK_OEM_CLEAR:DWORD\r"
     "-INPUT_MOUSE:DWORD\r-INPUT_KEYBOARD:DWORD\r-INPUT_HARDWARE:DWORD\r"},
    {"INPUT",
     InputCommon + block("INPUT") +
         "+Type:DWORD\r+MOUSEINPUT:MOUSEINPUT\r+KEYBDINPUT:KEYBDINPUT\r+HARDWAREINPUT:KEYBDINPUT\r"
         "-INPUT_MOUSE:DWORD\r-INPUT_KEYBOARD:DWORD\r-INPUT_HARDWARE:DWORD\r",
     {},
     "\r-INPUT_HARDWARE:DWORD\r"},
};

using InterfaceText = XtraTest;

TEST_F(InterfaceText, ListsTheMembersUnderTheirBlocks) {
    for (const ListedText& expected : Texts) {
        SCOPED_TRACE(expected.xtra);
        const Value object = host.create(expected.xtra);
        object.call("SetDirectorCode"); // the text as it is stored
        const std::string text = object.call("Interface").text();
        EXPECT_THAT(text, StartsWith(expected.start));
        for (const std::string& lines : expected.within)
            EXPECT_THAT(text, HasSubstr(lines));
        EXPECT_THAT(text, testing::EndsWith(expected.end));
    }
}

} // namespace
} // namespace casement::tests
