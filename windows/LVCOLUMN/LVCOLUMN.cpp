// LVCOLUMN: a column of a list view, for the LVM_ messages that set and get one.
#include "windows/ListViewRecord.h"

namespace casement {
namespace {

using Column = ListViewRecord<LVCOLUMNW>;

constexpr Member<Column> members[] = {
    listed("-Interface:string"),
    listed("+Directorcode:string"),
    listed("-Pointer:int"),

    field<&Column::mask>("+mask:int"),
    field<&Column::fmt>("fmt"),
    field<&Column::cx>("+cx:int"),
    listed("+mask:int"), // the text has this twice, and no fmt
    property<&Column::text, &Column::setText>("+pszText:STRING"),
    property<&Column::cchTextMax, &Column::setCapacity>("+cchTextMax:int"),
    field<&Column::iSubItem>("+iSubItem:int"),
    field<&Column::iImage>("+iImage:int"),
    field<&Column::iOrder>("+iOrder:int"),
    field<&Column::cxMin>("+cxMin:int"),
    field<&Column::cxDefault>("+cxDefault:int"),
    field<&Column::cxIdeal>("+cxIdeal:int"),
    constant<sizeof(LVCOLUMNW)>("-SizeOf:int"),

    DWORD_CONSTANT(LVCF_FMT),
    DWORD_CONSTANT(LVCF_WIDTH),
    DWORD_CONSTANT(LVCF_TEXT),
    DWORD_CONSTANT(LVCF_SUBITEM),
    DWORD_CONSTANT(LVCF_IMAGE),
    DWORD_CONSTANT(LVCF_ORDER),
    DWORD_CONSTANT(LVCF_MINWIDTH),
    DWORD_CONSTANT(LVCF_DEFAULTWIDTH),
    DWORD_CONSTANT(LVCF_IDEALWIDTH),
    DWORD_CONSTANT(LVCFMT_LEFT),
    DWORD_CONSTANT(LVCFMT_RIGHT),
    DWORD_CONSTANT(LVCFMT_CENTER),
    DWORD_CONSTANT(LVCFMT_JUSTIFYMASK),
    DWORD_CONSTANT(LVCFMT_IMAGE),
    DWORD_CONSTANT(LVCFMT_BITMAP_ON_RIGHT),
    DWORD_CONSTANT(LVCFMT_COL_HAS_IMAGES),
    DWORD_CONSTANT(LVCFMT_FIXED_WIDTH),
    DWORD_CONSTANT(LVCFMT_NO_DPI_SCALE),
    DWORD_CONSTANT(LVCFMT_FIXED_RATIO),
    DWORD_CONSTANT(LVCFMT_LINE_BREAK),
    DWORD_CONSTANT(LVCFMT_FILL),
    DWORD_CONSTANT(LVCFMT_WRAP),
    DWORD_CONSTANT(LVCFMT_NO_TITLE),
    DWORD_CONSTANT(LVCFMT_TILE_PLACEMENTMASK),
    DWORD_CONSTANT(LVCFMT_SPLITBUTTON),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "LVCOLUMN",
    .typeName = "LVCOLUMNW",
    .XtraClassId = guid("{F16077AC-F263-4D13-840C-A1462881A73E}"),
    .RegisterClassId = guid("{F930812A-6AF5-4DDA-996A-1FA293AB251E}"),
    .protocol = DirectStyle,
});

} // namespace casement
