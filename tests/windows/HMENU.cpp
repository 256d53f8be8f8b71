#include "tests/support/Listing.h"
#include "tests/windows/Window.h"

namespace casement::tests {
namespace {

class Menu : public XtraTest {
protected:
    Menu() {
        menu.set("handle", addressOf(handle.get()));
        menu.call("AppendMenu", MF_STRING, 100, "Open");
        menu.call("AppendMenu", MF_STRING, 101, "Close");
    }

    std::vector<std::wstring> labels() const {
        std::vector<std::wstring> all;
        for (int position = 0; position < GetMenuItemCount(handle.get()); ++position) {
            wchar_t label[32] = L"";
            GetMenuStringW(handle.get(), position, label, std::size(label), MF_BYPOSITION);
            all.push_back(label);
        }
        return all;
    }

    const Unique<&::DestroyMenu> handle{CreatePopupMenu()};
    Value menu = host.create("HMENU");
};

TEST_F(Menu, IsBuiltAsWindowsReadsItBack) {
    EXPECT_EQ(menu.call("InsertMenu", 0, MF_BYPOSITION, 7, "새 파일"), 1);
    EXPECT_EQ(menu.call("AppendMenu", MF_STRING, 102), 1);
    EXPECT_EQ(menu.call("ModifyMenu", 101, MF_BYCOMMAND, 201, "Quit"), 1);
    EXPECT_THAT(labels(), ElementsAre(L"새 파일", L"Open", L"Quit", L""));
    EXPECT_EQ(menu.call("GetMenuItemCount"), 4);
    EXPECT_EQ(menu.call("GetMenuItemID", 2), 201);
    EXPECT_EQ(menu.call("GetMenuItemID", 9), -1);
}

TEST_F(Menu, ChecksItemsAndKeepsADefault) {
    EXPECT_EQ(menu.call("CheckMenuItem", 100, menu["MF_CHECKED"]), 0);
    EXPECT_EQ(menu.call("CheckMenuItem", 100, MF_CHECKED), MF_CHECKED);
    EXPECT_EQ(menu.call("CheckMenuItem", 999, MF_CHECKED), -1);
    EXPECT_EQ(menu.call("CheckMenuRadioItem", 100, 101, 101, MF_BYCOMMAND), 1);
    EXPECT_EQ(menu.call("GetMenuState", 100, MF_BYCOMMAND).integer() & MF_CHECKED, 0);
    EXPECT_EQ(menu.call("GetMenuState", 1, MF_BYPOSITION).integer() & MF_CHECKED, MF_CHECKED);

    EXPECT_EQ(menu.call("GetMenuDefaultItem", 0, 0), -1);
    EXPECT_EQ(menu.call("SetMenuDefaultItem", 1, 1), 1);
    EXPECT_EQ(menu.call("GetMenuDefaultItem", 0, 0), 101);
}

TEST_F(Menu, ARadioGroupWithoutALastItemDoesNotHang) {
    EXPECT_EQ(menu.call("CheckMenuRadioItem", -1, -1, 101, MF_BYCOMMAND), 0);
    EXPECT_EQ(menu.call("CheckMenuRadioItem", 100, -1, 101, MF_BYCOMMAND), 1);
    EXPECT_TRUE(GetMenuState(handle.get(), 101, MF_BYCOMMAND) & MF_CHECKED);
}

// Commands 1 and 70000, and a submenu of 5 and 70005.
HMENU commandsFarApart() {
    const HMENU menu = CreatePopupMenu(), submenu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"one");
    AppendMenuW(menu, MF_STRING, 70000, L"far");
    AppendMenuW(submenu, MF_STRING, 5, L"five");
    AppendMenuW(submenu, MF_STRING, 70005, L"farther");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"more");
    return menu;
}

std::vector<UINT> statesIn(HMENU menu) {
    std::vector<UINT> states;
    for (const UINT id : {1, 70000, 5, 70005})
        states.push_back(GetMenuState(menu, id, MF_BYCOMMAND));
    return states;
}

TEST_F(Menu, ChecksARadioGroupOfAnyIdsAsUser32Does) {
    struct Case {
        int first, last, check;
        UINT flags;
        int lastForUser32; // where it would not end, as far as the menu goes
    };
    const Case cases[] = {
        {1, 70000, 70000, MF_BYCOMMAND, 70000}, {5, 70005, 70005, MF_BYCOMMAND, 70005},
        {1, -1, 70000, MF_BYCOMMAND, 70005},    {1, 80000, 1, MF_BYCOMMAND, 80000},
        {0, -1, 1, MF_BYPOSITION, 2},
    };
    for (const auto& [first, last, check, flags, lastForUser32] : cases) {
        SCOPED_TRACE(testing::Message() << first << " to " << last << ", checking " << check);
        const HMENU ours = commandsFarApart(), direct = commandsFarApart();
        menu.set("handle", addressOf(ours));
        EXPECT_EQ(CheckMenuRadioItem(direct, first, lastForUser32, check, flags), TRUE);
        EXPECT_EQ(menu.call("CheckMenuRadioItem", first, last, check, flags), 1);
        EXPECT_EQ(statesIn(ours), statesIn(direct));
        DestroyMenu(ours);
        DestroyMenu(direct);
    }
}

TEST_F(Menu, FillsAMenuInfoIfGivenOne) {
    EXPECT_EQ(menu.call("SetMenuContextHelpId", 55), 1);
    EXPECT_EQ(menu.call("GetMenuContextHelpId"), 55);

    const Value info = objectHolding(MENUINFO{sizeof(MENUINFO), MIM_HELPID, 0, 0, nullptr, 0, 0});
    EXPECT_EQ(menu.call("GetMenuInfo", info), 1);
    EXPECT_EQ(info.record<MENUINFO>().dwContextHelpID, 55u);
    EXPECT_EQ(menu.call("GetMenuInfo"), 0);
}

TEST_F(Menu, HandsOutSubmenusWhichOnlyDeleteMenuDestroys) {
    const HMENU inner = CreatePopupMenu();
    menu.call("AppendMenu", MF_POPUP, addressOf(inner), "More");
    EXPECT_EQ(menu.call("GetSubMenu", 2)["handle"], addressOf(inner));
    EXPECT_EQ(menu.call("GetSubMenu", 0)["handle"], 0);

    EXPECT_EQ(menu.call("RemoveMenu", 2, MF_BYPOSITION), 1);
    EXPECT_TRUE(IsMenu(inner));
    menu.call("AppendMenu", MF_POPUP, addressOf(inner), "More");
    EXPECT_EQ(menu.call("DeleteMenu", 2, MF_BYPOSITION), 1);
    EXPECT_FALSE(IsMenu(inner));
}

TEST_F(Menu, NamesTheConstantsOfWindowsWhichScriptsCannotChange) {
    const std::vector<Constant> shared = {
        {"MF_CHANGE", 0x80},        {"MF_HILITE", 0x80},         {"MF_END", 0x80},
        {"MF_HELP", 0x4000},        {"MF_RIGHTJUSTIFY", 0x4000}, {"MFT_RIGHTJUSTIFY", 0x4000},
        {"MF_MOUSESELECT", 0x8000}, {"MFT_RIGHTORDER", 0x2000},  {"MFS_GRAYED", 3},
        {"MFS_DISABLED", 3},        {"MFS_DEFAULT", 0x1000},     {"MF_REMOVE", 0x1000},
        {"GMDI_USEDISABLED", 1},    {"GMDI_GOINTOPOPUPS", 2},    {"mf_string", 0},
    };
    expectConstants(menu, shared);
    EXPECT_STATUS(menu.set("MF_STRING", 1), ErrUnknownProperty);
    EXPECT_EQ(menu["MF_STRING"], 0);
}

TEST_F(Menu, KeepsItsHandleWhenDestroyed) {
    EXPECT_EQ(menu.call("IsMenu"), 1);
    EXPECT_EQ(menu.call("DestroyMenu"), 1);
    EXPECT_EQ(menu.call("IsMenu"), 0);
    EXPECT_EQ(menu.record<HMENU>(), handle.get());
}

using Arguments = std::tuple<HMENU, UINT, int, int, int, HWND, const RECT*>;
std::vector<Arguments> calls;

// In place of a real pop-up, which would end when any other program on the display took the focus.
BOOL WINAPI chooseClose(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect) {
    calls.emplace_back(menu, flags, x, y, reserved, owner, rect);
    return 101;
}

TEST_F(Menu, IsTrackedOnlyForAWindow) {
    calls.clear();
    const ImportSwap swap(host.module("HMENU").handle(), "TrackPopupMenu", chooseClose);

    for (const Value& noWindow : {Void, Value(5), objectAt(nullptr), objectHolding(HWND{})})
        EXPECT_EQ(menu.call("TrackPopupMenu", TPM_RETURNCMD, 3, 4, noWindow), 0) << noWindow;

    const HWND window = GetDesktopWindow();
    const Value rect = host.create("RECT");
    EXPECT_EQ(menu.call("TrackPopupMenu", TPM_RETURNCMD, 3, -4, companion("HWND", &window), rect), 101);
    menu.call("TrackPopupMenu", 0, 0, 0, companion("HWND", &window));
    EXPECT_THAT(calls,
                ElementsAre(Arguments(handle.get(), TPM_RETURNCMD, 3, -4, 0, window, &rect.record<RECT>()),
                            Arguments(handle.get(), 0, 0, 0, 0, window, nullptr)));
}

} // namespace
} // namespace casement::tests
