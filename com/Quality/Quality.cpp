// Quality: a DirectShow quality-control message. Its two times are spans, which scripts see as that long
// after 1 January 1601.
#include "com/TimeField.h"
#include "framework/Xtra.h"

#include <strmif.h>

namespace casement {
namespace {

constexpr Member<Quality> members[] = {
    listed("GetType():int"),
    listed("GetProportion():int"),
    listed("GetLate():SYSTEMTIME"),
    listed("GetTimeStamp():SYSTEMTIME"),
    listed("SetType(val:int):HRESULT"),
    listed("SetProportion(val:int):HRESULT"),
    listed("SetLate(val:SYSTEMTIME):HRESULT"),
    listed("SetTimeStamp(val:SYSTEMTIME):HRESULT"),

    accessors<&Quality::Type>("+Type:int"),
    accessors<&Quality::Proportion>("+Proportion:int"),
    accessors<asTime<&Quality::Late>>("+Late:SYSTEMTIME"),
    accessors<asTime<&Quality::TimeStamp>>("+TimeStamp:SYSTEMTIME"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "Quality",
    .XtraClassId = guid("{584BA094-BA61-4A57-8D9C-6B7EA0A5E766}"),
    .RegisterClassId = guid("{6A811B23-9FF4-4590-90DF-6BFE9D70F6B6}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::Streaming,
    .initialDirectorCode = "", // the system's code page, unlike every other plug-in
});

} // namespace casement
