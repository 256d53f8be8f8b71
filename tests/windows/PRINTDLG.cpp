#include "tests/support/XtraTest.h"

#include <commdlg.h>

namespace casement::tests {
namespace {

class PrintDialog : public XtraTest {
protected:
    Value dialog = host.create("PRINTDLG");
};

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
