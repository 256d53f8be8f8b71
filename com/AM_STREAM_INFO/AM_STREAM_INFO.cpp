// AM_STREAM_INFO: when a DirectShow stream is to start and to stop.
#include "com/Records.h"
#include "framework/Xtra.h"

#include <strmif.h>

namespace casement {
namespace {

struct StreamInfo : AM_STREAM_INFO {
    void setData(const void* source) { copyOrClear<AM_STREAM_INFO>(*this, source); }
};

constexpr Member<StreamInfo> members[] = {
    listed("SetTStop(val:LARGE_INTEGER):HRESULT"),
    listed("SetTStart(val:LARGE_INTEGER):HRESULT"),
    listed("SetDwFlags(val:int):HRESULT"),
    listed("SetDwStartCookie(val:int):HRESULT"),
    listed("SetDwStopCookie(val:int):HRESULT"),
    listed("GetTStart():LARGE_INTEGER"),
    listed("GetTStop():LARGE_INTEGER"),
    listed("GetDwStopCookie():int"),
    listed("GetDwStartCookie():int"),
    listed("GetDwFlags():int"),

    accessors<&AM_STREAM_INFO::dwStartCookie>("+dwStartCookie:int"),
    accessors<&AM_STREAM_INFO::dwStopCookie>("+dwStopCookie:int"),
    accessors<&AM_STREAM_INFO::dwFlags>("+dwFlags:int"),

    // Listed as read-only, but they can be set.
    listed("-tStart:LARGE_INTEGER"),
    listed("-tStop:LARGE_INTEGER"),
    accessors<asObject<&AM_STREAM_INFO::tStart, LargeIntegerClass>>("TStart"),
    accessors<asObject<&AM_STREAM_INFO::tStop, LargeIntegerClass>>("TStop"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "AM_STREAM_INFO",
    .XtraClassId = guid("{190BE350-4A15-4578-B982-653C54B9D84B}"),
    .RegisterClassId = guid("{0CC613EA-7C6F-424D-A7BE-4DC6CB21E223}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::Streaming,
});

} // namespace casement
