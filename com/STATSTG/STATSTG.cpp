// STATSTG: the statistics of a storage, a stream or a byte array.
#include "com/Records.h"
#include "com/TimeField.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

class Statistics : public STATSTG {
public:
    void setData(const void* source) {
        copyOrClear<STATSTG>(*this, source);
        copyName(pwcsName);
    }

    // What is no string gives an empty name, and no argument at all gives none.
    void setName(std::optional<ValueView> text) { copyName(text ? text->text<wchar_t>().c_str() : nullptr); }

private:
    void copyName(const wchar_t* text) {
        name.reset(text ? SysAllocString(text) : nullptr);
        pwcsName = name.get();
    }

    // A BSTR, although the name that Stat gives is task memory.
    Unique<&::SysFreeString> name;
};

constexpr Member<Statistics> members[] = {
    listed("GetType():int"),
    listed("GetGrfMode():int"),
    listed("GetGrfLocksSupported():int"),
    listed("GetGrfStateBits():int"),
    listed("GetReserved():int"),
    listed("GetPwcsName():string"),
    listed("GetMtime():SYSTEMTIME"),
    listed("GetCtime():SYSTEMTIME"),
    listed("GetAtime():SYSTEMTIME"),
    listed("GetCbSize():int"),
    listed("SetType(val:int):HRESULT"),
    listed("SetGrfMode(val:int):HRESULT"),
    listed("SetGrfLocksSupported(val:int):HRESULT"),
    listed("SetGrfStateBits(val:int):HRESULT"),
    listed("SetReserved(val:int):HRESULT"),
    listed("SetClsid(val:GUID):HRESULT"),
    listed("SetMtime(val:SYSTEMTIME):HRESULT"),
    listed("SetAtime(val:SYSTEMTIME):HRESULT"),
    listed("SetCbSize(val:ULARGE_INTEGER):boolearn"),
    listed("SetPwcsName(val:string):HRESULT"),

    accessors<&STATSTG::pwcsName, &Statistics::setName>("+pwcsName:string"),
    accessors<&STATSTG::type>("+type:int"),
    accessors<&STATSTG::cbSize>("+cbSize:ULARGE_INTEGER"),
    accessors<asTime<&STATSTG::mtime>>("+mtime:SYSTEMTIME"),
    accessors<asTime<&STATSTG::ctime>>("+ctime:SYSTEMTIME"),
    accessors<asTime<&STATSTG::atime>>("+atime:SYSTEMTIME"),
    accessors<&STATSTG::grfMode>("+grfMode:int"),
    accessors<&STATSTG::grfLocksSupported>("+grfLocksSupported:int"),
    accessors<&STATSTG::clsid>("+clsid:GUID"),
    accessors<&STATSTG::grfStateBits>("+grfStateBits:int"),
    accessors<&STATSTG::reserved>("+reserved:int"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "STATSTG",
    .XtraClassId = guid("{F022198E-649A-427E-B133-BE1069395EB1}"),
    .RegisterClassId = guid("{7D3A9F33-496B-4083-8671-758A34D851B5}"),
    .protocol = ForwardingStyle - IidProperties,
    .commonBlock = common::Accessors,
});

} // namespace casement
