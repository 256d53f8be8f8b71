// HMENU: a menu's handle, and USER32's functions on it. The menu outlives the object.
#include "framework/Xtra.h"

namespace casement {
namespace {

// With TPM_RETURNCMD the answer is the id of the chosen item.
int trackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner, const RECT* rect) {
    return owner ? TrackPopupMenu(menu, flags, x, y, 0, owner, rect) : 0;
}

// The highest command id in a menu and in its submenus, which USER32 searches too; 0 when there is none. An
// item that opens a submenu carries the submenu's handle as its id, which is no command and could be as large
// as any handle, so it does not count; nor does a command of the id -1, which no range could end on.
UINT highestCommand(HMENU menu) {
    UINT highest = 0;
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position))
            highest = std::max(highest, highestCommand(submenu));
        else if (const UINT id = GetMenuItemID(menu, position); id != UINT(-1))
            highest = std::max(highest, id);
    }
    return highest;
}

UINT lastPosition(HMENU menu) {
    return std::max(GetMenuItemCount(menu), 1) - 1;
}

// Windows looks up every number from first to last, and never ends if the last is -1, which is what
// GetMenuItemID answers for a submenu. Beyond the menu's last position or highest command there is nothing
// to find, so the range ends there: the answer is the same, and a command id needs all of its 32 bits.
BOOL checkMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    const UINT held = flags & MF_BYPOSITION ? lastPosition(menu) : highestCommand(menu);
    return CheckMenuRadioItem(menu, first, std::min(last, held), check, flags);
}

// An item is always given as a text, so MF_BITMAP and MF_OWNERDRAW cannot carry a bitmap or item data.
constexpr Member<Handle<HMENU>> members[] = {
    field<&Handle<HMENU>::handle>("handle"), // listed in the common block

    method<&trackPopupMenu>("TrackPopupMenu(flags:UINT, x:int, y:int, hwnd:HWND,rect:RECT):BOOL"),
    method<&::SetMenuDefaultItem>("SetMenuDefaultItem(item:UINT, byPos:UINT):BOOL"),
    method<&::SetMenuContextHelpId>("SetMenuContextHelpId(id:DWORD):BOOL"),
    method<&::RemoveMenu>("RemoveMenu(position:UINT, flags:UINT):BOOL"),
    method<&::ModifyMenuW>("ModifyMenu(position:UINT, flags:UINT, newId:UINT_PTR, text:STRING):BOOL"),
    method<&::GetSubMenu>("GetSubMenu(pos:int):HMENU"),
    method<&checkMenuRadioItem>("CheckMenuRadioItem(first:UINT, last:UINT, check:UINT, flags:UINT):BOOL"),
    method<&::CheckMenuItem>("CheckMenuItem(id:UINT, check:UINT):DWORD"),
    method<&::GetMenuContextHelpId>("GetMenuContextHelpId():DWORD"),
    method<&::GetMenuState>("GetMenuState(id:UINT, flags:UINT):UINT"),
    method<&::GetMenuDefaultItem>("GetMenuDefaultItem(byPos:UINT, gmdiFlags:UINT):UINT"),
    method<&::GetMenuItemID>("GetMenuItemID(pos:int):UINT"),
    method<&::GetMenuItemCount>("GetMenuItemCount():int"),
    methodNeedingRecords<&::GetMenuInfo>("GetMenuInfo(info:MENUINFO):BOOL"),
    method<&::DestroyMenu>("DestroyMenu():BOOL"),
    method<&::IsMenu>("IsMenu():BOOL"),
    method<&::DeleteMenu>("DeleteMenu(position:UINT, flags:UINT):BOOL"),
    method<&::AppendMenuW>("AppendMenu(flags:UINT, newId:UINT_PTR, text:STRING):BOOL"),
    method<&::InsertMenuW>("InsertMenu(position:UINT, flags:UINT, newId:UINT_PTR, text:STRING):BOOL"),

    DWORD_CONSTANT(MF_INSERT),
    DWORD_CONSTANT(MF_CHANGE),
    DWORD_CONSTANT(MF_APPEND),
    DWORD_CONSTANT(MF_DELETE),
    DWORD_CONSTANT(MF_REMOVE),
    DWORD_CONSTANT(MF_BYCOMMAND),
    DWORD_CONSTANT(MF_BYPOSITION),
    DWORD_CONSTANT(MF_SEPARATOR),
    DWORD_CONSTANT(MF_ENABLED),
    DWORD_CONSTANT(MF_GRAYED),
    DWORD_CONSTANT(MF_DISABLED),
    DWORD_CONSTANT(MF_UNCHECKED),
    DWORD_CONSTANT(MF_CHECKED),
    DWORD_CONSTANT(MF_USECHECKBITMAPS),
    DWORD_CONSTANT(MF_STRING),
    DWORD_CONSTANT(MF_BITMAP),
    DWORD_CONSTANT(MF_OWNERDRAW),
    DWORD_CONSTANT(MF_POPUP),
    DWORD_CONSTANT(MF_MENUBARBREAK),
    DWORD_CONSTANT(MF_MENUBREAK),
    DWORD_CONSTANT(MF_UNHILITE),
    DWORD_CONSTANT(MF_HILITE),
    DWORD_CONSTANT(MF_DEFAULT),
    DWORD_CONSTANT(MF_SYSMENU),
    DWORD_CONSTANT(MF_HELP),
    DWORD_CONSTANT(MF_RIGHTJUSTIFY),
    DWORD_CONSTANT(MF_MOUSESELECT),
    DWORD_CONSTANT(MF_END),
    DWORD_CONSTANT(MFT_STRING),
    DWORD_CONSTANT(MFT_BITMAP),
    DWORD_CONSTANT(MFT_MENUBARBREAK),
    DWORD_CONSTANT(MFT_MENUBREAK),
    DWORD_CONSTANT(MFT_OWNERDRAW),
    DWORD_CONSTANT(MFT_RADIOCHECK),
    DWORD_CONSTANT(MFT_SEPARATOR),
    DWORD_CONSTANT(MFT_RIGHTORDER),
    DWORD_CONSTANT(MFT_RIGHTJUSTIFY),
    DWORD_CONSTANT(MFS_GRAYED),
    DWORD_CONSTANT(MFS_DISABLED),
    DWORD_CONSTANT(MFS_CHECKED),
    DWORD_CONSTANT(MFS_HILITE),
    DWORD_CONSTANT(MFS_ENABLED),
    DWORD_CONSTANT(MFS_UNCHECKED),
    DWORD_CONSTANT(MFS_UNHILITE),
    DWORD_CONSTANT(MFS_DEFAULT),
    DWORD_CONSTANT(GMDI_USEDISABLED),
    DWORD_CONSTANT(GMDI_GOINTOPOPUPS),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "HMENU",
    .XtraClassId = HmenuClass,
    .RegisterClassId = guid("{15EF8DE8-2F27-4812-AA56-400EACDDE7B3}"),
    .protocol = DirectStyle,
    .commonBlock = common::Handles,
});

} // namespace casement
