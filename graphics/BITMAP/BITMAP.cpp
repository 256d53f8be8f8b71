// BITMAP: the description of a bitmap. The pixels are someone else's: a script keeps the object that it gave
// as Bits alive, and large enough, until it has called CreateBitmapIndirect.
#include "framework/Xtra.h"
#include "graphics/GdiHandOver.h"

namespace casement {
namespace {

OwnedValue createBitmap(const BITMAP& bitmap, CScript& script) {
    return handOverOr<&::DeleteObject>(script, CreateBitmapIndirect(&bitmap));
}

OwnedValue bits(const BITMAP& bitmap, CScript& script) {
    return HandOverObject(script, LpvoidClass, &bitmap.bmBits);
}

// The pixels are the object's data itself. Only an object changes the field, if only to null.
void setBits(BITMAP& bitmap, ValueView pixels) {
    if (pixels.isObject())
        bitmap.bmBits = ReadObjectPointer(pixels);
}

constexpr Member<BITMAP> members[] = {
    method<&createBitmap>("CreateBitmapIndirect():HBITMAP"),

    constant<sizeof(BITMAP)>("-sizeof:INT"),
    field<&BITMAP::bmType>("+Type:LONG"),
    field<&BITMAP::bmWidth>("+Width:LONG"),
    field<&BITMAP::bmHeight>("+Height:LONG"),
    field<&BITMAP::bmWidthBytes>("+WidthBytes:LONG"),
    field<&BITMAP::bmPlanes>("+Planes:WORD"),
    listed("+BitsPixels:WORD"), // answered only without the s
    field<&BITMAP::bmBitsPixel>("BitsPixel"),
    property<&bits, &setBits>("+Bits:LPVOID"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "BITMAP",
    .XtraClassId = guid("{F686674D-E104-48D3-B31A-DC4B26794147}"),
    .RegisterClassId = guid("{1AA3867F-6C75-4F1D-89E2-52ABA280BA04}"),
    .protocol = DirectStyle,
    .commonBlock = common::GdiRecords,
});

} // namespace casement
