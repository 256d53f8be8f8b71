// OLEVERB: a verb that an embedded object offers.
#include "com/Records.h"
#include "framework/Xtra.h"

namespace casement {
namespace {

class Verb : public OLEVERB {
public:
    void setData(const void* source) {
        copyOrClear<OLEVERB>(*this, source);
        setName(lpszVerbName);
    }

    void setName(const wchar_t* text) {
        name = TaskBlock(text, (textAt(text).size() + 1) * sizeof *text);
        lpszVerbName = name.as<wchar_t>();
    }

private:
    TaskBlock name;
};

constexpr Member<Verb> members[] = {
    listed("GetLVerb():LONG"),
    listed("SetLVerb(val:LONG):HRESULT"),
    listed("GetFuFlags():DWORD"),
    listed("SetFuFlags(val:DWORD):HRESULT"),
    listed("GetGrfAttribs():DWORD"),
    listed("SetGrfAttribs(val:DWORD):HRESULT"),
    listed("GetLpszVerbName():string"),
    listed("SetLpszVerbName(val:string):HRESULT"),

    accessors<&OLEVERB::lVerb>("+LVerb:LONG"),
    accessors<&OLEVERB::fuFlags>("+FuFlags:DWORD"),
    accessors<&OLEVERB::grfAttribs>("+GrfAttribs:DWORD"),
    accessors<&OLEVERB::lpszVerbName, &Verb::setName>("+LpszVerbName:string"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "OLEVERB",
    .XtraClassId = guid("{EFAC3BAE-70A9-4A92-A230-85B14B8B014C}"),
    .RegisterClassId = guid("{EE4D018F-06CD-412F-926B-6BFDBB0E8D30}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::Accessors,
});

} // namespace casement
