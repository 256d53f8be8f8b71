// RECT: a rectangle, and USER32's functions on it. Those that produce a rectangle write it into this one.
#include "framework/Xtra.h"

namespace casement {
namespace {

// Windows takes the point by value, so this one cannot be bound directly.
BOOL containsPoint(const RECT& rect, const POINT& point) {
    return PtInRect(&rect, point);
}

constexpr Member<RECT> members[] = {
    method<&::CopyRect>("CopyRect(src:RECT):BOOL"),
    method<&::InflateRect>("InflateRect(x:int, y:int):BOOL"),
    method<&::OffsetRect>("OffsetRect(x:int, y:int):BOOL"),
    method<&::IntersectRect>("IntersectRect(src1:RECT,src2:RECT):BOOL"),
    method<&::SubtractRect>("SubtractRect(src1:RECT,src2:RECT):BOOL"),
    method<&::UnionRect>("UnionRect(src1:RECT,src2:RECT):BOOL"),
    method<&::IsRectEmpty>("IsRectEmpty():BOOL"),
    method<&::SetRect>("SetRect(left:int, top:int, right:int, bottom:int):BOOL"),
    method<&::SetRectEmpty>("SetRectEmpty():BOOL"),
    method<&containsPoint>("PtInRect(pt:POINT):BOOL"),
    method<&::EqualRect>("EqualRect(src:RECT):BOOL"),

    field<&RECT::left>("+left:LONG"),
    field<&RECT::top>("+top:LONG"),
    field<&RECT::right>("+right:LONG"),
    field<&RECT::bottom>("+bottom:LONG"),
    property<&::IsRectEmpty>("-IsRectEmpty:BOOL"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "RECT",
    .XtraClassId = guid("{E55C40FA-D8DD-41D0-8ACE-F3296BAA5945}"),
    .RegisterClassId = guid("{D97DAC68-646E-4786-A57E-8C24616FC430}"),
    .protocol = DirectStyle + IidMethods,
    .commonBlock = common::Display,
});

} // namespace casement
