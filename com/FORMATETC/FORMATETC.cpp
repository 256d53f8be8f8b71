// FORMATETC: the format of a data transfer, with its own copy of the target device.
#include "com/TargetDevice.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

class Format : public FORMATETC {
public:
    void setData(const void* source) {
        copyOrClear<FORMATETC>(*this, source);
        setTargetDevice(ptd);
    }

    OwnedValue targetDevice(CScript& script) const {
        return HandOverObject(script, DvTargetDeviceClass, ptd);
    }
    void setTargetDevice(const DVTARGETDEVICE* source) { device.replace(*this, source); }

private:
    TargetDevice device;
};

constexpr Member<Format> members[] = {
    listed("Interface():string"),
    listed("GetPointer():int"),
    listed("GetDirectorcode():string"),
    listed("SetDirectorcode(code:string):HRESULT"),
    listed("GetFormat():int"),
    listed("SetFormat(val:int):HRESULT"),
    listed("GetTymed():int"),
    listed("SetTymed(val:int):HRESULT"),
    listed("GetAspect():int"),
    listed("SetAspect(val:int):HRESULT"),
    listed("GetIndex():int"),
    listed("SetIndex(val:int):HRESULT"),
    listed("GetTargetDevice():DVTARGETDEVICE"),
    listed("SetTargetDevice(val:DVTARGETDEVICE):HRESULT"),

    listed("+Directorcode:string"),
    listed("-Pointer:int"),
    accessors<&FORMATETC::cfFormat>("+Format:int"),
    accessors<&FORMATETC::tymed>("+Tymed:int"),
    accessors<&FORMATETC::dwAspect>("+Aspect:int"),
    accessors<&FORMATETC::lindex>("+Index:int"),
    accessors<&Format::targetDevice, &Format::setTargetDevice>("+TargetDevice:DVTARGETDEVICE"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "FORMATETC",
    .XtraClassId = FormatEtcClass,
    .RegisterClassId = guid("{414F9994-0C84-4C45-A0F3-69B05821CDAD}"),
    .protocol = ForwardingStyle,
});

} // namespace casement
