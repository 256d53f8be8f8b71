// PRINTDLG: what a print dialog is given and what it leaves behind. Handles are plain integers, and belong to
// whoever put them there.
#include "framework/Xtra.h"

#include <commdlg.h>

namespace casement {
namespace {

constexpr Member<Sized<&PRINTDLGW::lStructSize>> members[] = {
    field<&PRINTDLGW::hwndOwner>("+WndOWner:HWND"),
    field<&PRINTDLGW::hDevMode>("+DevMode:HGLOBAL"),
    field<&PRINTDLGW::hDevNames>("+DevNames:HGLOBAL"),
    field<&PRINTDLGW::hDC>("+DC:HDC"),
    field<&PRINTDLGW::Flags>("+Flags:DWORD"),
    field<&PRINTDLGW::nFromPage>("+FromPage:WORD"),
    field<&PRINTDLGW::nToPage>("+ToPage:WORD"),
    field<&PRINTDLGW::nMinPage>("+MinPage:WORD"),
    field<&PRINTDLGW::nMaxPage>("+MaxPage:WORD"),
    field<&PRINTDLGW::nCopies>("+Copies:WORD"),
    field<&PRINTDLGW::hInstance>("+Instance:HINSTANCE"),
    field<&PRINTDLGW::lCustData>("+CustData:LPARAM"),
    field<&PRINTDLGW::lpfnPrintHook>("+fnPrintHook:LPPRINTHOOKPROC"),
    field<&PRINTDLGW::lpfnSetupHook>("+fnSetupHook:LPSETUPHOOKPROC"),
    field<&PRINTDLGW::lpPrintTemplateName>("-PrintTemplateName:STRING"),
    field<&PRINTDLGW::lpSetupTemplateName>("-SetupTemplateName:STRING"),
    field<&PRINTDLGW::hPrintTemplate>("+PrintTemplate:HGLOBAL"),
    field<&PRINTDLGW::hSetupTemplate>("+SetupTemplate:HGLOBAL"),

    DWORD_CONSTANT(PD_ALLPAGES),
    DWORD_CONSTANT(PD_SELECTION),
    DWORD_CONSTANT(PD_PAGENUMS),
    DWORD_CONSTANT(PD_NOSELECTION),
    DWORD_CONSTANT(PD_NOPAGENUMS),
    DWORD_CONSTANT(PD_COLLATE),
    DWORD_CONSTANT(PD_PRINTTOFILE),
    DWORD_CONSTANT(PD_PRINTSETUP),
    DWORD_CONSTANT(PD_NOWARNING),
    DWORD_CONSTANT(PD_RETURNDC),
    DWORD_CONSTANT(PD_RETURNIC),
    DWORD_CONSTANT(PD_RETURNDEFAULT),
    DWORD_CONSTANT(PD_SHOWHELP),
    DWORD_CONSTANT(PD_ENABLEPRINTHOOK),
    DWORD_CONSTANT(PD_ENABLESETUPHOOK),
    DWORD_CONSTANT(PD_ENABLEPRINTTEMPLATE),
    DWORD_CONSTANT(PD_ENABLESETUPTEMPLATE),
    DWORD_CONSTANT(PD_ENABLEPRINTTEMPLATEHANDLE),
    DWORD_CONSTANT(PD_ENABLESETUPTEMPLATEHANDLE),
    DWORD_CONSTANT(PD_USEDEVMODECOPIES),
    DWORD_CONSTANT(PD_USEDEVMODECOPIESANDCOLLATE),
    DWORD_CONSTANT(PD_DISABLEPRINTTOFILE),
    DWORD_CONSTANT(PD_HIDEPRINTTOFILE),
    DWORD_CONSTANT(PD_NONETWORKBUTTON),
    DWORD_CONSTANT(PD_CURRENTPAGE),
    DWORD_CONSTANT(PD_NOCURRENTPAGE),
    DWORD_CONSTANT(PD_EXCLUSIONFLAGS),
    DWORD_CONSTANT(PD_USELARGETEMPLATE),
    DWORD_CONSTANT(PD_EXCL_COPIESANDCOLLATE),
    DWORD_CONSTANT(START_PAGE_GENERAL),
    DWORD_CONSTANT(PD_RESULT_CANCEL),
    DWORD_CONSTANT(PD_RESULT_PRINT),
    DWORD_CONSTANT(PD_RESULT_APPLY),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "PRINTDLG",
    .typeName = "PRINTDLGW",
    .blockName = "PRINTDLGW",
    .XtraClassId = guid("{42F776E7-B53F-4828-921C-042C31F38315}"),
    .RegisterClassId = guid("{98AE0E5A-1549-4EA2-9EBE-FD07D30B2974}"),
    .protocol = DirectStyle + DirectorCodeForwarded,
    .commonBlock = common::Dialogs,
});

} // namespace casement
