// MSG: a window message, as a message loop sees it. Its window is a plain integer, its point a Lingo point.
#include "framework/Xtra.h"

namespace casement {
namespace {

LingoPoint point(const MSG& message) {
    return {.vertical = message.pt.y, .horizontal = message.pt.x};
}

void setPoint(MSG& message, ValueView value) {
    const LingoPoint given = value.point().value_or(LingoPoint{});
    message.pt = {.x = given.horizontal, .y = given.vertical};
}

constexpr const char* commonBlock[] = {
    "Interface():STRING", "GetDirectorCode():STRING", "SetDirectorCode(code:STRING):void",
    "GetPointer():int",   "+Directorcode:STRING",     "-Pointer:int",
};

constexpr Member<MSG> members[] = {
    listed("GetHWND():HWND"),
    listed("GetMessage():UINT"),
    listed("GetWPARAM():WPARAM"),
    listed("GetLPARAM():LPARAM"),
    listed("GetTime():DWORD"),
    listed("GetPoint():POINT"),
    listed("SetHWND(val:HWND):void"),
    listed("SetMessage(val:UINT):void"),
    listed("SetWPARAM(val:WPARAM):void"),
    listed("SetLPARAM(val:LPARAM):void"),
    listed("SetTime(val:DWORD):void"),
    listed("SetPoint(val:POINT):void"),
    listed("-IID:GUID()"),

    accessors<&MSG::hwnd>("+HWND:HWND"),
    accessors<&MSG::message>("+Message:UINT"),
    accessors<&MSG::wParam>("+WPARAM:WPARAM"),
    accessors<&MSG::lParam>("+LPARAM:LPARAM"),
    accessors<&MSG::time>("+Time:DWORD"),
    accessors<&point, &setPoint>("+Point:POINT"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "MSG",
    .XtraClassId = guid("{DE03F961-00EE-450E-B7B2-1C35D8B2B407}"),
    .RegisterClassId = guid("{0134371F-C7EB-4EF4-BFE6-17BF5AB80D24}"),
    .protocol = ForwardingStyle + VoidSetters,
    .commonBlock = commonBlock,
});

} // namespace casement
