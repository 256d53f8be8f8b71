// STATDATA: one advisory connection of a data object: the format that is watched, and the sink that is told.
#include "com/TargetDevice.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

class Connection : public STATDATA {
public:
    void setData(const void* source) {
        copyOrClear<STATDATA>(*this, source);
        device.replace(formatetc, formatetc.ptd);
        hold(share(pAdvSink));
    }

    void setFormat(const FORMATETC* source) {
        copyOrClear<FORMATETC>(formatetc, source);
        device.replace(formatetc, formatetc.ptd);
    }

    OwnedValue sink(CScript& script) const { return HandOverObject(script, AdviseSinkClass, pAdvSink); }
    void setSink(IUnknown* object) { hold(interfaceOf<IAdviseSink>(object)); }

private:
    void hold(Ref<IAdviseSink> newSink) {
        pAdvSink = newSink.get();
        heldSink = std::move(newSink);
    }

    TargetDevice device;
    Ref<IAdviseSink> heldSink;
};

constexpr Member<Connection> members[] = {
    listed("Interface():string"),
    listed("GetPointer():int"),
    listed("GetDirectorcode():string"),
    listed("SetDirectorcode(code:string):HRESULT"),
    listed("GetAdvf():int"),
    listed("SetAdvf(val:int):HRESULT"),
    listed("GetDwConnection():int"),
    listed("SetDwConnection(val:int):HRESULT"),
    listed("GetPAdvSink():IAdviseSink"),
    listed("SetPAdvSink(val:IAdviseSink):HRESULT"),
    listed("GetFormatetc():FORMATETC"),
    listed("SetFormatetc(val:FORMATETC):HRESULT"),

    listed("+Directorcode:string"),
    listed("-Pointer:int"),
    accessors<&STATDATA::advf>("+Advf:DWORD"),
    accessors<&STATDATA::dwConnection>("+DwConnection:DWORD"),
    accessors<&Connection::sink, &Connection::setSink>("+PAdvSink:IAdviseSink"),
    accessors<&STATDATA::formatetc, &Connection::setFormat>("+Formatetc:FORMATETC"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "STATDATA",
    .XtraClassId = guid("{2F081B48-6DA2-4BC7-AFCE-25F5C7241A6D}"),
    .RegisterClassId = guid("{584BC05B-8C75-4111-862A-DDA82E084E5B}"),
    .protocol = ForwardingStyle - IidProperties,
    .commonBlock = common::Accessors,
});

} // namespace casement
