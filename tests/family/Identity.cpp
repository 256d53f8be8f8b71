// How each plug-in names itself, and which of the common names it answers.
#include "tests/family/EveryXtra.h"

#include <ole2.h>

#include <map>

namespace casement::tests {
namespace {

// Movies and other Xtras know the classes by these ids, so they never change.
constexpr struct {
    std::string_view name;
    const char* valueClass;
    const char* registerClass;
} Family[] = {
    {"AM_MEDIA_TYPE", "{EBA57889-164D-4777-A0AB-714A3DD62888}", "{7073F340-6574-42F9-9308-DDCD9970C365}"},
    {"AM_STREAM_INFO", "{190BE350-4A15-4578-B982-653C54B9D84B}", "{0CC613EA-7C6F-424D-A7BE-4DC6CB21E223}"},
    {"BITMAP", "{F686674D-E104-48D3-B31A-DC4B26794147}", "{1AA3867F-6C75-4F1D-89E2-52ABA280BA04}"},
    {"Buffer", "{AC4C076B-2A80-48DE-9042-A4F2F2B4E3A5}", "{115D10B2-3E31-4338-8F0E-CA679ACDE089}"},
    {"Char", "{03C2EAFD-A22E-4DA1-805E-1BC7A3580AD3}", "{0A8D71C2-8D8B-4D2B-9AAD-DA456641F67E}"},
    {"DEVMODE", "{FC5E371A-80B3-4C66-844A-39B84B45EF3A}", "{6F76C826-1DC1-41BB-97C9-163181956FD9}"},
    {"DISPLAY_DEVICE", "{606855BF-2B56-458C-995E-DF7B80AF4BD5}", "{F3B48107-9041-4897-A5F6-9350B52279FA}"},
    {"FILETIME", "{EA4476BF-20DF-45D7-9176-C3EB5ED4A6D7}", "{C6716F17-5025-4CD4-BA33-656C15B958D5}"},
    {"FORMATETC", "{5E49C2CA-2B6D-4E8A-ADB3-493CC6CD5475}", "{414F9994-0C84-4C45-A0F3-69B05821CDAD}"},
    {"HANDLE", "{DBA1C0F9-7D1D-4EFD-9232-91D193D5538B}", "{D87DA0F9-58B9-4981-B733-23ED5EE48920}"},
    {"HDC", "{86585682-CB3B-4D46-9BCC-B0EB95422CC6}", "{C6E7B733-63C0-4779-A574-779A972E7408}"},
    {"HMENU", "{D45A0251-1D37-46CA-AAA8-CA801FE48284}", "{15EF8DE8-2F27-4812-AA56-400EACDDE7B3}"},
    {"INPUT", "{EE61CA57-6569-4F7F-BC15-D70919C0ABB9}", "{4D772C93-9340-4E10-A1B7-9A9E1B1835BE}"},
    {"KEYBDINPUT", "{F6A5406B-CA83-4EBD-88C6-5C13716C93E1}", "{EF853F26-B3AD-4A38-B1A9-41FABE93315B}"},
    {"LARGE_INTEGER", "{2BC12F85-153B-40C5-9B06-AEEDADE6CC25}", "{9F9B705E-09CF-402F-9251-732EC0BB724E}"},
    {"LOGPALETTE", "{BEB35FEF-B2B2-407D-BAF8-9FE74A3C04EB}", "{19CD4B6B-8E6C-482F-B300-CADFD4B3310A}"},
    {"LVCOLUMN", "{F16077AC-F263-4D13-840C-A1462881A73E}", "{F930812A-6AF5-4DDA-996A-1FA293AB251E}"},
    {"LVITEM", "{63D75145-E6DB-41FD-A275-DAC9773BA3B8}", "{93FFC241-C2F8-4B8F-963B-0E22BE59491C}"},
    {"MSG", "{DE03F961-00EE-450E-B7B2-1C35D8B2B407}", "{0134371F-C7EB-4EF4-BFE6-17BF5AB80D24}"},
    {"OLEINPLACEFRAMEINFO", "{EC830815-EF23-4EA9-8BCE-BFD74A30BF1A}",
     "{E04395D5-E086-463A-9F6F-040EA110F36C}"},
    {"OLEVERB", "{EFAC3BAE-70A9-4A92-A230-85B14B8B014C}", "{EE4D018F-06CD-412F-926B-6BFDBB0E8D30}"},
    {"OPENFILENAME", "{A2BC3D54-B257-490F-96A5-DE88C51E2536}", "{CFAC62D9-F9B2-4DF9-83DA-A35BC2073647}"},
    {"OVERLAPPED", "{84BE10BA-E80F-41D0-ADD7-FA597B935C7F}", "{14BECE55-4842-46C9-B7BA-2F647115E4D4}"},
    {"PIXELFORMATDESCRIPTOR", "{3C29847A-D08F-4CD9-B528-A696CD8759D9}",
     "{08A7D789-280C-4E39-99C9-384F14B3FAEC}"},
    {"PRINTDLG", "{42F776E7-B53F-4828-921C-042C31F38315}", "{98AE0E5A-1549-4EA2-9EBE-FD07D30B2974}"},
    {"Quality", "{584BA094-BA61-4A57-8D9C-6B7EA0A5E766}", "{6A811B23-9FF4-4590-90DF-6BFE9D70F6B6}"},
    {"RECT", "{E55C40FA-D8DD-41D0-8ACE-F3296BAA5945}", "{D97DAC68-646E-4786-A57E-8C24616FC430}"},
    {"SHELLEXECUTEINFO", "{53E61655-1030-4743-BD5C-8B9F49FCC7D6}", "{4C629E21-57F5-43BB-BE56-8FF507584832}"},
    {"SOCKET", "{8108F79F-DA33-4D34-917D-434D1A43032E}", "{D5B5D4E4-2B49-4D89-9254-BF6DCC7840CD}"},
    {"STATDATA", "{2F081B48-6DA2-4BC7-AFCE-25F5C7241A6D}", "{584BC05B-8C75-4111-862A-DDA82E084E5B}"},
    {"STATSTG", "{F022198E-649A-427E-B133-BE1069395EB1}", "{7D3A9F33-496B-4083-8671-758A34D851B5}"},
    {"STGMEDIUM", "{693DE696-791A-4B4F-9EAE-DF0048FA3D8D}", "{FF759C67-B489-440A-B8D9-2A6B7340E616}"},
    {"SYSTEMTIME", "{7720A870-AD21-417E-BA85-6D84C8B5103E}", "{2DE14F37-FB4C-4BF6-868C-EA038994541F}"},
    {"WAVEFORMAT", "{FC53860E-EFB5-4075-89C8-734BE566EDA2}", "{E4843867-C0B1-45C3-A22A-D1494B46C6B7}"},
    {"WAVEFORMATEX", "{BF914483-24FB-4952-A987-0B742E9DB1F8}", "{CACD3205-A206-410D-A15D-F59AB0D40D28}"},
    {"WIN32_FIND_DATAW", "{1A09FD84-BF4B-4732-B414-D0A9EBEBB3A0}", "{941C113F-0AE2-473F-8ABB-81B477C05F1E}"},
    {"WNDCLASS", "{40048BDF-6CCF-40AE-83EF-CBA0CE27295B}", "{45BEC3A9-0125-4AE2-9EBE-F34982D6BD50}"},
    {"WNDCLASSEX", "{49A432ED-E494-45EF-BCD1-98BFBA2DE3A6}", "{12BB0ED0-6C55-4CB8-AF83-20139E9824DA}"},
    {"WNDPROC", "{92071883-4419-4786-8BDA-B45B3D24A7FF}", "{B083A799-08BF-43D8-8A71-A41D231C5E8B}"},
    {"WSADATA", "{BC3B9364-6CEF-4244-9CB2-0CAEDF5B4649}", "{EB2298B4-144B-4FBE-A6B8-BA493E035B98}"},
    {"XFORM", "{71E01C45-821F-40F0-85E6-C6FFFAFE03C3}", "{A75F90D0-A853-448E-BC31-2CE806F77D27}"},
    {"ZebAcceptor", "{4940163A-2BD6-4963-9CEA-9EC7FC41D6A6}", "{85A6B284-10F5-4ED8-AF47-A5D50BD7E7AE}"},
    {"ZebConnector", "{A4274163-6243-42B9-9334-95F40202F522}", "{7E5ABF66-E8FF-4270-AB16-71C86F748704}"},
    {"sockaddr_in", "{8383D925-D476-4B0F-9A52-2E668652487F}", "{DE65C14A-F42C-4732-904F-49E472B83490}"},
};

std::string textOf(const GUID& id) {
    wchar_t text[39];
    StringFromGUID2(id, text, std::ssize(text));
    return {text, text + 38};
}

using Identity = EveryXtra;

TEST_P(Identity, RegistersItsNameAndClasses) {
    const auto* expected = std::ranges::find(Family, name(), [](const auto& xtra) { return xtra.name; });
    ASSERT_NE(expected, std::end(Family));

    Module& module = host.module(name());
    const auto [classId, messageTable] = module.registerClass();
    EXPECT_EQ(textOf(classId), expected->valueClass);
    EXPECT_EQ(messageTable, "xtra " + name() + (name() == "DISPLAY_DEVICE" ? " " : "") + "\nnew object me\n");

    const auto entries = module.classInfo();
    EXPECT_EQ(textOf(entries.front().classId), expected->registerClass);
    EXPECT_EQ(entries.size(), name().starts_with("Zeb") ? 6u : 5u);
}

TEST_P(Identity, PrintsItsTypeName) {
    const std::map<std::string, std::string> renamed = {
        {"Buffer", "Velquist"},    {"LVCOLUMN", "LVCOLUMNW"}, {"LVITEM", "LVITEMW"},
        {"PRINTDLG", "PRINTDLGW"}, {"WNDCLASS", "WNDCLASSW"}, {"WNDCLASSEX", "WNDCLASSEXW"},
    };
    const std::string typeName = renamed.contains(name()) ? renamed.at(name()) : name();

    const Value object = host.create(name());
    EXPECT_EQ(object.typeName(), symbolOf(typeName));
    LingoValue printed;
    EXPECT_EQ(object.object().PrintedForm(&printed), Ok);
    EXPECT_EQ(Value::adopt(printed), "< " + typeName + ' ' + addressOf(&object.object()).describe() + '>');
}

TEST_P(Identity, AnswersTheCommonNamesOfItsStyle) {
    const bool styleA =
        isOneOf({"AM_MEDIA_TYPE", "AM_STREAM_INFO", "FILETIME", "FORMATETC", "LARGE_INTEGER", "LOGPALETTE",
                 "MSG", "OLEINPLACEFRAMEINFO", "OLEVERB", "OVERLAPPED", "Quality", "STATDATA", "STATSTG",
                 "STGMEDIUM", "SYSTEMTIME", "WAVEFORMAT", "WAVEFORMATEX", "WIN32_FIND_DATAW"});
    const bool windowClass = isOneOf({"WNDCLASS", "WNDCLASSEX"});
    const Value object = host.create(name());
    const auto reads = [&](const char* property) { return statusOf([&] { object[property]; }) == Ok; };
    const auto calls = [&](const char* method) { return statusOf([&] { object.call(method); }) == Ok; };

    const bool hasId = !isOneOf({"STATDATA", "STATSTG", "STGMEDIUM"});
    ASSERT_THAT((std::array{reads("IID"), reads("IID_ptr")}), testing::Each(hasId));
    if (hasId) {
        const std::string classId = textOf(host.module(name()).registerClass().classId);
        EXPECT_EQ(textOf(object["IID"].record<GUID>()), classId);
        EXPECT_EQ(textOf(*object["IID_ptr"].address<GUID*>()), classId);
    }
    EXPECT_THAT((std::array{calls("IID"), calls("IID_ptr")}),
                testing::Each(isOneOf({"LARGE_INTEGER", "RECT"})));
    EXPECT_EQ(reads("Interface"), !styleA && !windowClass && !isOneOf({"KEYBDINPUT", "WNDPROC"}));
    EXPECT_EQ(reads("DirectorCode"), !isOneOf({"KEYBDINPUT", "OVERLAPPED"}));
    EXPECT_EQ(reads("Pointer"), name() != "WNDPROC");
    EXPECT_EQ(calls("GetPointer"), styleA || windowClass);
    EXPECT_EQ(reads("PPointer"), isOneOf({"Buffer", "Char", "LOGPALETTE", "ZebAcceptor", "ZebConnector"}));
    EXPECT_EQ(reads("SizeOf"), isOneOf({"BITMAP", "DEVMODE", "DISPLAY_DEVICE", "LVCOLUMN", "LVITEM",
                                        "PIXELFORMATDESCRIPTOR", "WSADATA", "XFORM", "sockaddr_in"}));

    const bool putsAreCalls = isOneOf({"Buffer", "HANDLE", "ZebAcceptor", "ZebConnector"});
    EXPECT_THAT(
        (std::array{object.object().PutContents(&object.raw()), object.object().PutAfter(&object.raw())}),
        testing::Each(putsAreCalls ? ErrUnknownHandler : ErrNotSupported));

    EXPECT_EQ(object.call("GetDirectorCode"), name() == "Quality" ? "" : "UTF-8");
    const bool forwards = styleA || windowClass || isOneOf({"INPUT", "OPENFILENAME", "PRINTDLG", "WNDPROC"});
    object.set("DirectorCode", "value", {"index"});
    EXPECT_EQ(object.call("GetDirectorCode"), forwards ? "index" : "value");
}

FOR_EVERY_XTRA(Identity);

} // namespace
} // namespace casement::tests
