// HMENU: a menu's handle, and USER32's functions on it. The menu outlives the object.
#include "framework/Xtra.h"

namespace casement {
namespace {

// With TPM_RETURNCMD the answer is the id of the chosen item.
int trackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner, const RECT* rect) {
    return owner ? TrackPopupMenu(menu, flags, x, y, 0, owner, rect) : 0;
}

// Windows looks up every number in the range, and never ends if the last is -1, which is what GetMenuItemID
// answers for a submenu. Commands are 16 bits wide, so no group needs a longer range than that.
BOOL checkMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    const auto end = std::min<std::uint64_t>({last, std::uint64_t{first} + MAXWORD, UINT_MAX - 1});
    return CheckMenuRadioItem(menu, first, static_cast<UINT>(end), check, flags);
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
    .protocol = StyleB,
    .commonBlock = common::Handles,
});

} // namespace casement
