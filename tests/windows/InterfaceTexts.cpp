// What the window, menu and input objects list. Scripts display and search these texts, so their words stay.
#include "tests/support/Listing.h"

namespace casement::tests {
namespace {

const std::string WindowClassCommon =
    blockOf("common", {"Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
                       "GetPointer():int", "+Directorcode:STRING", "-Pointer:int", "-IID:GUID()"});
const std::string InputCommon =
    blockOf("common", {"-IID:GUID", "-Interface:STRING", "+Directorcode:STRING", "-Pointer:LONG_PTR"});

struct ListedText {
    const char* xtra;
    std::string start;
    std::vector<std::string> within; // each a run of whole lines
    std::string end;
};

const ListedText Texts[] = {
    {"HMENU",
     blockOf("common", {"-Interface:STRING", "-pointer:LONG_PTR", "+Directorcode:STRING", "-IID:GUID",
                        "+handle:LONG_PTR"}) +
         blockOf("HMENU", {"TrackPopupMenu(flags:UINT, x:int, y:int, hwnd:HWND,rect:RECT):BOOL"}),
     {"\rGetSubMenu(pos:int):HMENU\r", ":BOOL\r-MF_INSERT:DWORD\r-MF_CHANGE:DWORD\r"},
     "\r-MFS_DEFAULT:DWORD\r-GMDI_USEDISABLED:DWORD\r-GMDI_GOINTOPOPUPS:DWORD\r"},
    {"WNDPROC",
     blockOf("common", {"Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
                        "+Directorcode:STRING", "-IID:GUID()"}) +
         blockOf("WNDPROC"),
     {},
     blockOf("WNDPROC")},
    {"WNDCLASS",
     WindowClassCommon +
         blockOf("WNDCLASSW", {"SetMenuName(value:STRING):void", "SetClassName(value:STRING):void",
                               "+style:UINT", "+lpfnWndProc:WNDPROC"}),
     {"\r+lpszMenuName:STRING\r+lpszClassName:STRING\r-CS_VREDRAW:DWORD\r"},
     "\r-CS_IME:DWORD\r-CS_DROPSHADOW:DWORD\r"},
    {"WNDCLASSEX",
     WindowClassCommon +
         blockOf("WNDCLASSEXW", {"SetMenuName(value:STRING):void", "SetClassName(value:STRING):void",
                                 "+cbSize:UINT", "+style:UINT"}),
     {"\r+lpszClassName:STRING\r+hIconSm:HICON\r-CS_VREDRAW:DWORD\r"},
     "\r-CS_DROPSHADOW:DWORD\r"},
    {"MSG",
     blockOf("common", {"Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
                        "GetPointer():int", "+Directorcode:STRING", "-Pointer:int"}) +
         blockOf("MSG", {"GetHWND():HWND"}),
     {"\rGetPoint():POINT\rSetHWND(val:HWND):void\r",
      "\rSetPoint(val:POINT):void\r-IID:GUID()\r+HWND:HWND\r"},
     "\r+Point:POINT\r"},
    {"KEYBDINPUT",
     InputCommon + blockOf("KEYBDINPUT", {"+Flags:DWORD", "+ExtraInfo:ULONG_PTR", "+Time:DWORD", "+Scan:WORD",
                                          "+Vk:WORD", "-VK_LBUTTON:DWORD"}),
     {"\r-VK_KANJI:DWORD\r-VK_ESCAPE:DWORD\r-VK_CONVERT:DWORD\r"},
     "\r-VK_ZOOM:DWORD\r-VK_NONAME:DWORD\r-VK_PA1:DWORD\r-VK_OEM_CLEAR:DWORD\r"
     "-INPUT_MOUSE:DWORD\r-INPUT_KEYBOARD:DWORD\r-INPUT_HARDWARE:DWORD\r"},
    {"INPUT",
     InputCommon + blockOf("INPUT", {"+Type:DWORD", "+MOUSEINPUT:MOUSEINPUT", "+KEYBDINPUT:KEYBDINPUT",
                                     "+HARDWAREINPUT:KEYBDINPUT", "-INPUT_MOUSE:DWORD",
                                     "-INPUT_KEYBOARD:DWORD", "-INPUT_HARDWARE:DWORD"}),
     {},
     "\r-INPUT_HARDWARE:DWORD\r"},
};

using InterfaceText = XtraTest;

TEST_F(InterfaceText, ListsTheMembersUnderTheirBlocks) {
    for (const ListedText& expected : Texts) {
        SCOPED_TRACE(expected.xtra);
        const Value object = host.create(expected.xtra);
        const std::string text = interfaceTextOf(object);
        EXPECT_THAT(text, StartsWith(expected.start));
        for (const std::string& lines : expected.within)
            EXPECT_THAT(text, HasSubstr(lines));
        EXPECT_THAT(text, testing::EndsWith(expected.end));
    }
}

} // namespace
} // namespace casement::tests
