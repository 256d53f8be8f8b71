// PIXELFORMATDESCRIPTOR: the pixel format that a script asks HDC's ChoosePixelFormat for.
#include "framework/Xtra.h"

namespace casement {
namespace {

using Format = PIXELFORMATDESCRIPTOR;

// The rows follow the record's own order, and the widths in them add up to what sizeof answers:
// two WORDs and a DWORD make 8 bytes, twenty BYTEs make 28, and three DWORDs make 40. A row that
// names another field than its text would still compile wherever the two have the same width, so
// compare both halves of a line when changing one.
constexpr Member<Sized<&Format::nSize>> members[] = {
    constant<sizeof(Format)>("-sizeof:INT"),
    field<&Format::nSize>("+nSize:WORD"),
    field<&Format::nVersion>("+nVersion:WORD"),
    field<&Format::dwFlags>("+dwFlags:DWORD"),
    field<&Format::iPixelType>("+iPixelType:BYTE"),
    field<&Format::cColorBits>("+cColorBits:BYTE"),
    field<&Format::cRedBits>("+cRedBits:BYTE"),
    field<&Format::cRedShift>("+cRedShift:BYTE"),
    field<&Format::cGreenBits>("+cGreenBits:BYTE"),
    field<&Format::cGreenShift>("+cGreenShift:BYTE"),
    field<&Format::cBlueBits>("+cBlueBits:BYTE"),
    field<&Format::cBlueShift>("+cBlueShift:BYTE"),
    field<&Format::cAlphaBits>("+cAlphaBits:BYTE"),
    field<&Format::cAlphaShift>("+cAlphaShift:BYTE"),
    field<&Format::cAccumBits>("+cAccumBits:BYTE"),
    field<&Format::cAccumRedBits>("+cAccumRedBits:BYTE"),
    field<&Format::cAccumGreenBits>("+cAccumGreenBits:BYTE"),
    field<&Format::cAccumBlueBits>("+cAccumBlueBits:BYTE"),
    field<&Format::cAccumAlphaBits>("+cAccumAlphaBits:BYTE"),
    field<&Format::cDepthBits>("+cDepthBits:BYTE"),
    field<&Format::cStencilBits>("+cStencilBits:BYTE"),
    field<&Format::cAuxBuffers>("+cAuxBuffers:BYTE"),
    field<&Format::iLayerType>("+iLayerType:BYTE"),
    field<&Format::bReserved>("+bReserved:BYTE"),
    field<&Format::dwLayerMask>("+dwLayerMask:DWORD"),
    field<&Format::dwVisibleMask>("+dwVisibleMask:DWORD"),
    field<&Format::dwDamageMask>("+dwDamageMask:DWORD"),
};

} // namespace

// constinit demands that the whole declaration, its parsed ids included, is a compile-time
// constant, so no start-up code has to run before it can be read. The common block is the one that
// XFORM names too.
constinit Declaration xtra = declare<members>({
    .name = "PIXELFORMATDESCRIPTOR",
    .XtraClassId = guid("{3C29847A-D08F-4CD9-B528-A696CD8759D9}"),
    .RegisterClassId = guid("{08A7D789-280C-4E39-99C9-384F14B3FAEC}"),
    .protocol = DirectStyle,
    .commonBlock = common::GdiRecords,
});

} // namespace casement
