// HDC: a device context, and GDI's and USER32's functions on it. The object never deletes the context of its
// own accord, and keeps the handle after a script has.
#include "framework/Xtra.h"
#include "graphics/GdiHandOver.h"

namespace casement {
namespace {

using OptionalInt = std::optional<std::int32_t>;

// The operation may be left out, and is then a plain copy. It arrives as a signed integer, and the
// conversion to DWORD keeps its bits, so NOMIRRORBITMAP, 0x80000000, survives although the
// script's integer is negative.
BOOL bitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            OptionalInt operation) {
    return BitBlt(dc, x, y, width, height, source, sourceX, sourceY, operation.value_or(SRCCOPY));
}

// Without a count one colour is checked. The sizes of the two buffers are not known here: `colors`
// must hold `count` triples and `results` one byte for each of them.
BOOL checkColorsInGamut(HDC dc, RGBTRIPLE* colors, void* results, OptionalInt count) {
    return CheckColorsInGamut(dc, colors, results, count.value_or(1));
}

// Windows reads as much of a text as it is told to, so a script's length is held to what there is.
int lengthWithin(const auto& text, int length) {
    // For a text of five characters, 9 becomes 5, -1 becomes 0 and 3 stays. The unit is the
    // string's own character: a byte in a std::string, a UTF-16 unit in a std::wstring.
    return std::clamp<int>(length, 0, std::ssize(text));
}

// The size counts bytes of the converted string, which can differ from the number of characters
// that the script sees.
int drawEscape(HDC dc, int escape, int size, const std::string& data) {
    return DrawEscape(dc, escape, lengthWithin(data, size), data.c_str());
}

// Without a length the whole text is drawn. TextOutW counts UTF-16 units, so a character beyond
// U+FFFF takes two, and a length that ends between them splits it.
BOOL textOut(HDC dc, int x, int y, const std::wstring& text, OptionalInt length) {
    return TextOutW(dc, x, y, text.c_str(), lengthWithin(text, length.value_or(text.size())));
}

// A context from CreateCompatibleDC is ended with DeleteDC, hence that deleter. It starts with a
// bitmap of one monochrome pixel, so a script has to select a bitmap of its own before drawing is
// of use.
OwnedValue createCompatibleDc(HDC dc, CScript& script) {
    return handOverOr<&::DeleteDC>(script, CreateCompatibleDC(dc));
}

// The bitmap takes its colour format from what `dc` holds. Made from a fresh memory context it is
// monochrome, so a script that wants colour passes the context of a window or the screen.
OwnedValue createCompatibleBitmap(HDC dc, CScript& script, int width, int height) {
    return handOverOr<&::DeleteObject>(script, CreateCompatibleBitmap(dc, width, height));
}

// Closing ends the metafile's context too, so the handle in this object is of no further use to
// GDI. What is handed over is the metafile, which has a deleter of its own.
OwnedValue closeEnhMetaFile(HDC dc, CScript& script) {
    return handOverOr<&::DeleteEnhMetaFile>(script, CloseEnhMetaFile(dc));
}

// The older metafile format has a handle type and a deleter apart from the enhanced one, and the
// two must not be mixed.
OwnedValue closeMetaFile(HDC dc, CScript& script) {
    return handOverOr<&::DeleteMetaFile>(script, CloseMetaFile(dc));
}

// Handle's record() is the HDC, so a Windows function that takes the context first can stand in
// the table as it is. The wrappers above are for calls that need a default, a bounded length or a
// new object for the result. Paths have an order: BeginPath, the drawing, EndPath, and then
// FillPath, StrokePath or StrokeAndFillPath, which use the path up. Colours are COLORREFs with red
// in the lowest byte, so full red is 255 and full blue 16711680. SetROP2 the method answers the
// former mode, and the property ROP2 reaches the same setting.
constexpr Member<Handle<HDC>> members[] = {
    method<&::AbortDoc>("AbortDoc():int"),
    method<&::AbortPath>("AbortPath():BOOL"),
    // "endangle" is the sweep from the start angle, as Windows has it.
    method<&::AngleArc>("AngleArc(x:int, y:int, radius:DWORD, startangle:FLOAT, endangle:FLOAT):BOOL"),
    method<&::Arc>(
        "Arc(LeftRect:int, TopRect:int, RightRect:int, BottomRect:int, XStartArc:int, YStartArc:int, XEndArc:int, YEndArc:int):BOOL"),
    method<&::ArcTo>(
        "ArcTo(LeftRect:int, TopRect:int, RightRect:int, BottomRect:int, XRadial1:int, YRadial1:int, XRadial2:int, YRadial2:int):BOOL"),
    method<&::BeginPath>("BeginPath():BOOL"),
    method<&bitBlt>(
        "BitBlt(XDest:int, YDest:int, Width:int, Height:int, hdcSrc:HDC, XSrc:int, YSrc:int, rop:DWORD=SRCCOPY):BOOL"),
    method<&::CancelDC>("CancelDC():BOOL"),
    methodNeedingRecords<&checkColorsInGamut>(
        "CheckColorsInGamut(triples:RGBTRIPLE, buffer:PVOID,count:UINT):BOOL"),
    methodNeedingRecords<&::ChoosePixelFormat>("ChoosePixelFormat(pfd:PIXELFORMATDESCRIPTOR):int"),
    method<&createCompatibleDc>("CreateCompatibleDC():HDC"),
    method<&::Chord>(
        "Chord(LeftRect:int, TopRect:int, RightRect:int, BottomRect:int, XRadial1:int, YRadial1:int, XRadial2:int, YRadial2:int):BOOL"),
    method<&::CloseFigure>("CloseFigure():int"),
    method<&closeEnhMetaFile>("CloseEnhMetaFile():HENHMETAFILE"),
    method<&closeMetaFile>("CloseMetaFile():HMETAFILE"),
    method<&::ColorCorrectPalette>(
        "ColorCorrectPalette(palette:HPALETTE, FirstEntry:DWORD, NumOfEntries:DWORD):BOOL"),
    method<&::ColorMatchToTarget>("ColorMatchToTarget(hdcTarget:HDC, uiAction:DWORD):BOOL"),
    method<&createCompatibleBitmap>("CreateCompatibleBitmap(width:int, height):HBITMAP"),
    methodNeedingRecords<&::DrawFocusRect>("DrawFocusRect(rect:RECT):BOOL"),
    method<&::DeleteDC>("DeleteDC():BOOL"),
    method<&drawEscape>("DrawEscape(escape:int, input:int, data:STRING):int"),
    method<&::EndDoc>("EndDoc():int"),
    method<&::EndPage>("EndPage():int"),
    method<&::EndPath>("EndPath():int"),
    method<&::ExcludeUpdateRgn>("ExcludeUpdateRgn(hwnd:HWND):int"),
    method<&::GetPolyFillMode>("GetPolyFillMode():int"),
    method<&::GetPixelFormat>("GetPixelFormat():int"),
    method<&::GetStretchBltMode>("GetStretchBltMode():int"),
    method<&::GetTextCharset>("GetTextCharset():int"),
    methodNeedingRecords<&::GetDCOrgEx>("GetDCOrgEx(pt:POINT):BOOL"),
    method<&::GetDeviceCaps>("GetDeviceCaps(idx:int):int"),
    method<&::GetLayout>("GetLayout():DWORD"),
    method<&::GetArcDirection>("GetArcDirection():int"),
    method<&::WindowFromDC>("WindowFromDC():HWND"),
    method<&::FillPath>("FillPath():BOOL"),
    methodNeedingRecords<&::FillRect>("FillRect(src:RECT, hbr:HBRUSH):int"),
    methodNeedingRecords<&::FrameRect>("FrameRect(src:RECT, hbr:HBRUSH):int"),
    method<&::FlattenPath>("FlattenPath():BOOL"),
    method<&::LineTo>("LineTo(x:int, y:int):BOOL"),
    method<&::MoveToEx>("MoveToEx(x:int, y:int, prepoint:POINT):BOOL"),
    method<&::RestoreDC>("RestoreDC(savedDC:int):BOOL"),
    method<&::Rectangle>("Rectangle(left:int, top:int, right:int, bottom:int):BOOL"),
    method<&::PaintDesktop>("PaintDesktop():BOOL"),
    method<&::SaveDC>("SaveDC():int"),
    method<&::SetROP2>("SetROP2(drawMode:int):int"),
    method<&::SetBkColor>("SetBkColor(color:COLORREF):COLORREF"),
    method<&::StartPage>("StartPage():int"),
    method<&::SetLayout>("SetLayout(layout:DWORD):DWORD"),
    method<&::StrokePath>("StrokePath():BOOL"),
    method<&::StrokeAndFillPath>("StrokeAndFillPath():BOOL"),
    method<&textOut>("TextOut(XStart:int, YStart:int, text:STRING, cchSize:int=wcslen(text) ):BOOL"),
    method<&::UpdateColors>("UpdateColors():BOOL"),
    method<&::WidenPath>("WidenPath():BOOL"),
    method<&::InvertRgn>("InvertRgn(hrgn:HRGN):BOOL"),
    methodNeedingRecords<&::InvertRect>("InvertRect(rect:RECT):BOOL"),

    field<&Handle<HDC>::handle>("handle"), // listed in the common block
    property<&::GetBkMode, &::SetBkMode>("+BkMode:int"),
    property<&::GetROP2, &::SetROP2>("+ROP2:int"),
    property<&::GetBkColor, &::SetBkColor>("+BkColor:COLORREF"),

    // Foreground mix modes
    DWORD_CONSTANT(R2_BLACK),
    DWORD_CONSTANT(R2_NOTMERGEPEN),
    DWORD_CONSTANT(R2_MASKNOTPEN),
    DWORD_CONSTANT(R2_NOTCOPYPEN),
    DWORD_CONSTANT(R2_MASKPENNOT),
    DWORD_CONSTANT(R2_NOT),
    DWORD_CONSTANT(R2_XORPEN),
    DWORD_CONSTANT(R2_NOTMASKPEN),
    DWORD_CONSTANT(R2_MASKPEN),
    DWORD_CONSTANT(R2_NOTXORPEN),
    DWORD_CONSTANT(R2_NOP),
    DWORD_CONSTANT(R2_MERGENOTPEN),
    DWORD_CONSTANT(R2_COPYPEN),
    DWORD_CONSTANT(R2_MERGEPENNOT),
    DWORD_CONSTANT(R2_MERGEPEN),
    DWORD_CONSTANT(R2_WHITE),
    DWORD_CONSTANT(R2_LAST),

    // Raster operations
    DWORD_CONSTANT(SRCCOPY),
    DWORD_CONSTANT(SRCPAINT),
    DWORD_CONSTANT(SRCAND),
    DWORD_CONSTANT(SRCINVERT),
    DWORD_CONSTANT(SRCERASE),
    DWORD_CONSTANT(NOTSRCCOPY),
    DWORD_CONSTANT(NOTSRCERASE),
    DWORD_CONSTANT(MERGECOPY),
    DWORD_CONSTANT(MERGEPAINT),
    DWORD_CONSTANT(PATCOPY),
    DWORD_CONSTANT(PATPAINT),
    DWORD_CONSTANT(PATINVERT),
    DWORD_CONSTANT(DSTINVERT),
    DWORD_CONSTANT(BLACKNESS),
    DWORD_CONSTANT(WHITENESS),
    DWORD_CONSTANT(NOMIRRORBITMAP),
    DWORD_CONSTANT(CAPTUREBLT),

    // GetDeviceCaps indexes
    DWORD_CONSTANT(DRIVERVERSION),
    DWORD_CONSTANT(TECHNOLOGY),
    DWORD_CONSTANT(HORZSIZE),
    DWORD_CONSTANT(VERTSIZE),
    DWORD_CONSTANT(HORZRES),
    DWORD_CONSTANT(VERTRES),
    DWORD_CONSTANT(BITSPIXEL),
    DWORD_CONSTANT(PLANES),
    DWORD_CONSTANT(NUMBRUSHES),
    DWORD_CONSTANT(NUMPENS),
    DWORD_CONSTANT(NUMMARKERS),
    DWORD_CONSTANT(NUMFONTS),
    DWORD_CONSTANT(NUMCOLORS),
    DWORD_CONSTANT(PDEVICESIZE),
    DWORD_CONSTANT(CURVECAPS),
    DWORD_CONSTANT(LINECAPS),
    DWORD_CONSTANT(POLYGONALCAPS),
    DWORD_CONSTANT(TEXTCAPS),
    DWORD_CONSTANT(CLIPCAPS),
    DWORD_CONSTANT(RASTERCAPS),
    DWORD_CONSTANT(ASPECTX),
    DWORD_CONSTANT(ASPECTY),
    DWORD_CONSTANT(ASPECTXY),
    DWORD_CONSTANT(LOGPIXELSX),
    DWORD_CONSTANT(LOGPIXELSY),
    DWORD_CONSTANT(SIZEPALETTE),
    DWORD_CONSTANT(NUMRESERVED),
    DWORD_CONSTANT(COLORRES),
    DWORD_CONSTANT(PHYSICALWIDTH),
    DWORD_CONSTANT(PHYSICALHEIGHT),
    DWORD_CONSTANT(PHYSICALOFFSETX),
    DWORD_CONSTANT(PHYSICALOFFSETY),
    DWORD_CONSTANT(SCALINGFACTORX),
    DWORD_CONSTANT(SCALINGFACTORY),
    DWORD_CONSTANT(VREFRESH),
    DWORD_CONSTANT(DESKTOPVERTRES),
    DWORD_CONSTANT(DESKTOPHORZRES),
    DWORD_CONSTANT(BLTALIGNMENT),
    DWORD_CONSTANT(SHADEBLENDCAPS),
    DWORD_CONSTANT(COLORMGMTCAPS),
};

} // namespace

// The data is a single handle that starts as null. SetData therefore reads a handle from the
// address it is given, and does not take the address as the handle; Pointer likewise answers where
// the handle is stored. The class id comes from the constant HdcClass, so a change to it belongs
// where that constant is defined.
constinit Declaration xtra = declare<members>({
    .name = "HDC",
    .XtraClassId = HdcClass,
    .RegisterClassId = guid("{C6E7B733-63C0-4779-A574-779A972E7408}"),
    .protocol = DirectStyle,
    .commonBlock = common::Handles,
});

} // namespace casement
