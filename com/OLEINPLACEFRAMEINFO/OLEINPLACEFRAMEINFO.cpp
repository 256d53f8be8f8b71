// OLEINPLACEFRAMEINFO: a container's frame during in-place activation. Its handles are plain integers.
#include "com/Records.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

struct FrameInfo : Sized<&OLEINPLACEFRAMEINFO::cb> {
    void setData(const void* source) {
        copyOrClear<OLEINPLACEFRAMEINFO>(*this, source);
        cb = sizeof(OLEINPLACEFRAMEINFO);
    }
};

constexpr Member<FrameInfo> members[] = {
    listed("GetCb():UINT"),
    listed("GetFMDIApp():BOOL"),
    listed("SetFMDIApp(val:BOOL):HRESULT"),
    listed("GetHwndFrame():HWND"),
    listed("SetHwndFrame(val:HWND):HRESULT"),
    listed("GetHaccel():HACCEL"),
    listed("SetHaccel(val:HACCEL):HRESULT"),
    listed("GetCAccelEntries():UINT"),
    listed("SetCAccelEntries(val:UINT):HRESULT"),

    accessors<&OLEINPLACEFRAMEINFO::cb>("-Cb:UINT"),
    accessors<&OLEINPLACEFRAMEINFO::fMDIApp>("+FMDIApp:BOOL"),
    accessors<&OLEINPLACEFRAMEINFO::hwndFrame>("+HwndFrame:HWND"),
    accessors<&OLEINPLACEFRAMEINFO::haccel>("+Haccel:HACCEL"),
    accessors<&OLEINPLACEFRAMEINFO::cAccelEntries>("+CAccelEntries:UINT"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "OLEINPLACEFRAMEINFO",
    .XtraClassId = guid("{EC830815-EF23-4EA9-8BCE-BFD74A30BF1A}"),
    .RegisterClassId = guid("{E04395D5-E086-463A-9F6F-040EA110F36C}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::OleRecords,
});

} // namespace casement
