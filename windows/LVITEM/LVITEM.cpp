// LVITEM: an item of a list view, for the LVM_ messages that set and get one.
#include "windows/ListViewRecord.h"

namespace casement {
namespace {

using Item = ListViewRecord<LVITEMW>;

constexpr Member<Item> members[] = {
    listed("-Interface:string"),
    listed("+Directorcode:string"),
    listed("-Pointer:int"),

    field<&Item::mask>("+mask:UINT"),
    field<&Item::iItem>("+iItem:int"),
    field<&Item::iSubItem>("+iSubItem:int"),
    field<&Item::state>("+state:UINT"),
    field<&Item::stateMask>("+stateMask:UINT"),
    property<&Item::cchTextMax, &Item::setCapacity>("+cchTextMax:int"),
    field<&Item::iImage>("+iImage:int"),
    field<&Item::lParam>("+lParam:LPARAM"),
    field<&Item::iIndent>("+iIndent:int"),
    field<&Item::iGroupId>("+iGroupId:int"),
    field<&Item::cColumns>("+cColumns:UINT"),
    field<&Item::puColumns>("+puColumns:PUINT"),
    field<&Item::piColFmt>("+piColFmt:int*"),
    field<&Item::iGroup>("+iGroup:int"),
    property<&Item::text, &Item::setText>("+pszText:STRING"),
    constant<sizeof(LVITEMW)>("-SizeOf:int"),

    constant<-1>("LPSTR_TEXTCALLBACK"), // a pointer in the SDK
    DWORD_CONSTANT(LVIF_TEXT),
    DWORD_CONSTANT(LVIF_IMAGE),
    DWORD_CONSTANT(LVIF_PARAM),
    DWORD_CONSTANT(LVIF_STATE),
    DWORD_CONSTANT(LVIF_INDENT),
    DWORD_CONSTANT(LVIF_NORECOMPUTE),
    DWORD_CONSTANT(LVIF_GROUPID),
    DWORD_CONSTANT(LVIF_COLUMNS),
    DWORD_CONSTANT(LVIF_COLFMT),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "LVITEM",
    .typeName = "LVITEMW",
    .XtraClassId = guid("{63D75145-E6DB-41FD-A275-DAC9773BA3B8}"),
    .RegisterClassId = guid("{93FFC241-C2F8-4B8F-963B-0E22BE59491C}"),
    .protocol = DirectStyle,
});

} // namespace casement
