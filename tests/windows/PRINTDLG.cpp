#include "tests/support/Listing.h"

#include <cderr.h>
#include <commdlg.h>

namespace casement::tests {
namespace {

class PrintDialog : public XtraTest {
protected:
    Value dialog = host.create("PRINTDLG");
};

// In the order in which they are listed.
const std::vector<Constant> Constants = {
    {"PD_ALLPAGES", 0x0},
    {"PD_SELECTION", 0x1},
    {"PD_PAGENUMS", 0x2},
    {"PD_NOSELECTION", 0x4},
    {"PD_NOPAGENUMS", 0x8},
    {"PD_COLLATE", 0x10},
    {"PD_PRINTTOFILE", 0x20},
    {"PD_PRINTSETUP", 0x40},
    {"PD_NOWARNING", 0x80},
    {"PD_RETURNDC", 0x100},
    {"PD_RETURNIC", 0x200},
    {"PD_RETURNDEFAULT", 0x400},
    {"PD_SHOWHELP", 0x800},
    {"PD_ENABLEPRINTHOOK", 0x1000},
    {"PD_ENABLESETUPHOOK", 0x2000},
    {"PD_ENABLEPRINTTEMPLATE", 0x4000},
    {"PD_ENABLESETUPTEMPLATE", 0x8000},
    {"PD_ENABLEPRINTTEMPLATEHANDLE", 0x10000},
    {"PD_ENABLESETUPTEMPLATEHANDLE", 0x20000},
    {"PD_USEDEVMODECOPIES", 0x40000},
    {"PD_USEDEVMODECOPIESANDCOLLATE", 0x40000},
    {"PD_DISABLEPRINTTOFILE", 0x80000},
    {"PD_HIDEPRINTTOFILE", 0x100000},
    {"PD_NONETWORKBUTTON", 0x200000},
    {"PD_CURRENTPAGE", 0x400000},
    {"PD_NOCURRENTPAGE", 0x800000},
    {"PD_EXCLUSIONFLAGS", 0x1000000},
    {"PD_USELARGETEMPLATE", 0x10000000},
    {"PD_EXCL_COPIESANDCOLLATE", 0x8100},
    {"START_PAGE_GENERAL", -1},
    {"PD_RESULT_CANCEL", 0},
    {"PD_RESULT_PRINT", 1},
    {"PD_RESULT_APPLY", 2},
};

TEST_F(PrintDialog, ListsItsPropertiesAndConstants) {
    EXPECT_EQ(
        interfaceTextOf(dialog),
        blockOf("common", {"-Interface:STRING", "+Directorcode:STRING", "-Pointer:LONG_PTR", "-IID:GUID"}) +
            blockOf("PRINTDLGW",
                    withConstants({"+WndOWner:HWND", "+DevMode:HGLOBAL", "+DevNames:HGLOBAL", "+DC:HDC",
                                   "+Flags:DWORD", "+FromPage:WORD", "+ToPage:WORD", "+MinPage:WORD",
                                   "+MaxPage:WORD", "+Copies:WORD", "+Instance:HINSTANCE", "+CustData:LPARAM",
                                   "+fnPrintHook:LPPRINTHOOKPROC", "+fnSetupHook:LPSETUPHOOKPROC",
                                   "-PrintTemplateName:STRING", "-SetupTemplateName:STRING",
                                   "+PrintTemplate:HGLOBAL", "+SetupTemplate:HGLOBAL"},
                                  Constants)));
    expectConstants(dialog, Constants);
}

TEST_F(PrintDialog, StartsEmpty) {
    for (const char* name :
         {"WndOwner", "DevMode", "DevNames", "DC", "Flags", "FromPage", "ToPage", "MinPage", "MaxPage",
          "Copies", "Instance", "CustData", "fnPrintHook", "fnSetupHook", "PrintTemplate", "SetupTemplate"})
        EXPECT_EQ(dialog[name], 0) << name;
    EXPECT_EQ(dialog["SetupTemplateName"], "");
}

// Without showing the dialog: the default printer's settings, or the error that there is none. A record of
// the wrong size would be refused before either.
TEST_F(PrintDialog, IsTakenByThePrintDialog) {
    dialog.set("Flags", PD_RETURNDEFAULT);
    if (!PrintDlgW(&dialog.record<PRINTDLGW>())) {
        EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_NODEFAULTPRN));
        return;
    }
    const Unique<&::GlobalFree> devMode(dialog["DevMode"].address<HGLOBAL>());
    const Unique<&::GlobalFree> devNames(dialog["DevNames"].address<HGLOBAL>());
    EXPECT_NE(devMode.get(), nullptr);
    EXPECT_NE(devNames.get(), nullptr);
}

TEST_F(PrintDialog, HasTheFieldsOfThePackedRecord) {
    using R = PRINTDLGW;
    EXPECT_EQ(dialog.record<DWORD>(), 66u);
    expectFields(dialog, sizeof(R),
                 {FIELD_CASE("WndOwner", R, hwndOwner), FIELD_CASE("DevMode", R, hDevMode),
                  FIELD_CASE("DevNames", R, hDevNames), FIELD_CASE("DC", R, hDC),
                  FIELD_CASE("Flags", R, Flags), FIELD_CASE("FromPage", R, nFromPage),
                  FIELD_CASE("ToPage", R, nToPage), FIELD_CASE("MinPage", R, nMinPage),
                  FIELD_CASE("MaxPage", R, nMaxPage), FIELD_CASE("Copies", R, nCopies),
                  FIELD_CASE("Instance", R, hInstance), FIELD_CASE("CustData", R, lCustData),
                  FIELD_CASE("fnPrintHook", R, lpfnPrintHook), FIELD_CASE("fnSetupHook", R, lpfnSetupHook),
                  FIELD_CASE("PrintTemplate", R, hPrintTemplate),
                  FIELD_CASE("SetupTemplate", R, hSetupTemplate)});
}

TEST_F(PrintDialog, ReadsATemplateNameOnlyIfItIsAText) {
    EXPECT_EQ(dialog["PrintTemplateName"], "");

    PRINTDLGW source{};
    source.lpPrintTemplateName = L"Receipt";
    source.lpSetupTemplateName = MAKEINTRESOURCEW(1539);
    dialog.setData(GuardedBytes(&source, sizeof source).data());
    EXPECT_EQ(dialog["PrintTemplateName"], "Receipt");
    EXPECT_EQ(dialog["SetupTemplateName"], "");
    EXPECT_STATUS(dialog.set("PrintTemplateName", "Other"), ErrUnknownProperty);
}

} // namespace
} // namespace casement::tests
