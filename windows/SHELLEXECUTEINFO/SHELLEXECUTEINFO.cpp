// SHELLEXECUTEINFO: what ShellExecuteExW is to start, and the handles it leaves. Those are objects to
// scripts, and nothing here closes them.
#include "windows/OwnTexts.h"

#include <shellapi.h>

namespace casement {
namespace {

using Info = SHELLEXECUTEINFOW;

struct Execution
    : WithNames<Info, &Info::lpVerb, &Info::lpFile, &Info::lpParameters, &Info::lpDirectory, &Info::lpClass> {
    Execution() { cbSize = sizeof(Info); }
};

constexpr Member<Execution> members[] = {
    listed("-Interface:string"),
    listed("+Directorcode:string"),
    listed("-Pointer:int"),

    field<&Info::cbSize>("+Size:int"),
    field<&Info::fMask>("+Mask:int"),
    field<&Info::nShow>("+Show:int"),
    listed("+HotKey:DWORD"), // not answered
    field<Execution::Named<&Info::lpVerb>{}>("+Verb:STRING"),
    field<Execution::Named<&Info::lpFile>{}>("+File:STRING"),
    field<Execution::Named<&Info::lpParameters>{}>("+Parameters:STRING"),
    field<Execution::Named<&Info::lpDirectory>{}>("+Directory:STRING"),
    field<Execution::Named<&Info::lpClass>{}>("+Class:STRING"),
    field<asObject<&Info::hkeyClass, HkeyClass>>("+hkeyClass:HKEY"),
    field<asObject<&Info::hProcess, HandleClass>>("+hProcess:HANDLE"),
    field<asObject<&Info::hInstApp, InstanceClass>>("+hInstApp:INSTANCE"),
    field<asObject<&Info::hwnd, HwndClass>>("+hWnd:HWND"),
    listed("+hKeyClass:HKEY"), // the text has these two twice
    listed("+hProcess:HANDLE"),

    DWORD_CONSTANT(SEE_MASK_DEFAULT),
    DWORD_CONSTANT(SEE_MASK_CLASSNAME),
    DWORD_CONSTANT(SEE_MASK_CLASSKEY),
    DWORD_CONSTANT(SEE_MASK_IDLIST),
    DWORD_CONSTANT(SEE_MASK_INVOKEIDLIST),
    DWORD_CONSTANT(SEE_MASK_FLAG_LOG_USAGE),
    DWORD_CONSTANT(SEE_MASK_HOTKEY),
    DWORD_CONSTANT(SEE_MASK_NOCLOSEPROCESS),
    DWORD_CONSTANT(SEE_MASK_CONNECTNETDRV),
    DWORD_CONSTANT(SEE_MASK_NOASYNC),
    DWORD_CONSTANT(SEE_MASK_FLAG_DDEWAIT),
    DWORD_CONSTANT(SEE_MASK_DOENVSUBST),
    DWORD_CONSTANT(SEE_MASK_FLAG_NO_UI),
    DWORD_CONSTANT(SEE_MASK_UNICODE),
    DWORD_CONSTANT(SEE_MASK_NO_CONSOLE),
    DWORD_CONSTANT(SEE_MASK_ASYNCOK),
    DWORD_CONSTANT(SEE_MASK_HMONITOR),
    DWORD_CONSTANT(SEE_MASK_NOZONECHECKS),
    DWORD_CONSTANT(SEE_MASK_NOQUERYCLASSSTORE),
    DWORD_CONSTANT(SEE_MASK_WAITFORINPUTIDLE),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "SHELLEXECUTEINFO",
    .XtraClassId = guid("{53E61655-1030-4743-BD5C-8B9F49FCC7D6}"),
    .RegisterClassId = guid("{4C629E21-57F5-43BB-BE56-8FF507584832}"),
    .protocol = DirectStyle,
});

} // namespace casement
