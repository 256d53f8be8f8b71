// The plug-ins that are a record and no more: PIXELFORMATDESCRIPTOR, DEVMODE and DISPLAY_DEVICE. And what
// the interface texts of this group promise to be read-only.
#include "tests/support/XtraTest.h"

#include <cstring>
#include <sstream>

namespace casement::tests {
namespace {

using Records = XtraTest;

template <class Record>
void expectRecord(const Value& object, const Record& expected) {
    EXPECT_EQ(object["sizeof"], sizeof(Record));
    EXPECT_STATUS(object.set("sizeof", 0), ErrUnknownProperty);
    EXPECT_EQ(std::memcmp(&object.record<Record>(), &expected, sizeof(Record)), 0);
}

TEST_F(Records, StartEmptyButForTheirSize) {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = 40;
    expectRecord(host.create("PIXELFORMATDESCRIPTOR"), format);

    DEVMODEW mode{};
    mode.dmSize = 220;
    expectRecord(host.create("DEVMODE"), mode);

    DISPLAY_DEVICEW device{};
    device.cb = 840;
    expectRecord(host.create("DISPLAY_DEVICE"), device);
}

TEST_F(Records, PixelFormatFieldsLieWhereWindowsHasThem) {
#define CASE(name) FIELD_CASE(#name, PIXELFORMATDESCRIPTOR, name)
    expectFields(host.create("PIXELFORMATDESCRIPTOR"), sizeof(PIXELFORMATDESCRIPTOR),
                 {CASE(nSize),          CASE(nVersion),        CASE(dwFlags),       CASE(iPixelType),
                  CASE(cColorBits),     CASE(cRedBits),        CASE(cRedShift),     CASE(cGreenBits),
                  CASE(cGreenShift),    CASE(cBlueBits),       CASE(cBlueShift),    CASE(cAlphaBits),
                  CASE(cAlphaShift),    CASE(cAccumBits),      CASE(cAccumRedBits), CASE(cAccumGreenBits),
                  CASE(cAccumBlueBits), CASE(cAccumAlphaBits), CASE(cDepthBits),    CASE(cStencilBits),
                  CASE(cAuxBuffers),    CASE(iLayerType),      CASE(bReserved),     CASE(dwLayerMask),
                  CASE(dwVisibleMask),  CASE(dwDamageMask)});
#undef CASE
}

TEST_F(Records, DevModeFieldsLieWhereWindowsHasThem) {
    const Value mode = host.create("DEVMODE");
#define CASE(name) FIELD_CASE(#name, DEVMODEW, dm##name)
    expectFields(mode, sizeof(DEVMODEW),
                 {CASE(SpecVersion),
                  CASE(DriverVersion),
                  CASE(Size),
                  CASE(DriverExtra),
                  CASE(Fields),
                  CASE(Orientation),
                  CASE(PaperSize),
                  CASE(PaperLength),
                  CASE(PaperWidth),
                  CASE(Scale),
                  CASE(Copies),
                  CASE(DefaultSource),
                  CASE(PrintQuality),
                  CASE(DisplayOrientation),
                  CASE(DisplayFixedOutput),
                  CASE(Color),
                  CASE(Duplex),
                  CASE(YResolution),
                  CASE(TTOption),
                  CASE(Collate),
                  CASE(LogPixels),
                  CASE(BitsPerPel),
                  CASE(PelsWidth),
                  CASE(PelsHeight),
                  CASE(DisplayFlags),
                  CASE(Nup),
                  CASE(DisplayFrequency),
                  CASE(ICMMethod),
                  CASE(ICMIntent),
                  CASE(MediaType),
                  CASE(DitherType),
                  CASE(PanningWidth),
                  CASE(PanningHeight)});
#undef CASE
    expectFields(mode, sizeof(DEVMODEW),
                 {FIELD_CASE("x", DEVMODEW, dmPosition.x), FIELD_CASE("y", DEVMODEW, dmPosition.y)});

    mode.set("x", 0x10002);
    EXPECT_EQ(mode["Orientation"], 2);
    EXPECT_EQ(mode["PaperSize"], 1);
    mode.set("x", "left");
    EXPECT_EQ(mode["x"], 0);
}

TEST_F(Records, DisplayDeviceFieldsLieWhereWindowsHasThem) {
    expectFields(
        host.create("DISPLAY_DEVICE"), sizeof(DISPLAY_DEVICEW),
        {FIELD_CASE("cb", DISPLAY_DEVICEW, cb), FIELD_CASE("StateFlags", DISPLAY_DEVICEW, StateFlags)});
}

TEST_F(Records, TextsStayInsideTheirFields) {
    const Value mode = host.create("DEVMODE");
    const Value device = host.create("DISPLAY_DEVICE");
    const struct {
        const Value& object;
        const char* property;
        std::span<wchar_t> field;
    } cases[] = {
        {mode, "DeviceName", mode.record<DEVMODEW>().dmDeviceName},
        {mode, "FormName", mode.record<DEVMODEW>().dmFormName},
        {device, "DeviceName", device.record<DISPLAY_DEVICEW>().DeviceName},
        {device, "DeviceString", device.record<DISPLAY_DEVICEW>().DeviceString},
        {device, "DeviceID", device.record<DISPLAY_DEVICEW>().DeviceID},
        {device, "DeviceKey", device.record<DISPLAY_DEVICEW>().DeviceKey},
    };
    for (const auto& [object, property, field] : cases) {
        SCOPED_TRACE(property);
        const std::size_t room = field.size() - 1;
        object.set(property, std::string(300, 'a'));
        EXPECT_EQ(object[property], std::string(room, 'a'));
        object.set(property, std::string(room - 1, 'b') + "\U0001F5A8");
        EXPECT_EQ(field.data(), std::wstring(room - 1, L'b')) << "half a surrogate pair is no text";

        object.set(property, "Écran");
        EXPECT_STREQ(field.data(), L"Écran");
        EXPECT_EQ(object[property], "Écran");
        object.set(property, 7);
        EXPECT_EQ(object[property], "");

        std::memset(&object.record<char>(), 'x', object["sizeof"].integer());
        std::ranges::fill(field, L'c');
        EXPECT_EQ(object[property], std::string(field.size(), 'c')) << "without a terminator";
    }
}

TEST_F(Records, DevModeTakesOnlyThePublicPartOfADriversRecord) {
    DEVMODEW source{};
    source.dmSize = 999;
    source.dmDriverExtra = 4000;
    source.dmPanningHeight = 768;
    const Value mode = host.create("DEVMODE");
    mode.setData(GuardedBytes(&source, sizeof source).data());
    expectRecord(mode, source);
}

TEST_F(Records, WhatTheyListAsReadOnlyCannotBeSet) {
    for (const char* name :
         {"HDC", "PIXELFORMATDESCRIPTOR", "DEVMODE", "DISPLAY_DEVICE", "XFORM", "BITMAP", "LOGPALETTE"}) {
        const Value object = host.create(name);
        std::istringstream text(object.call("Interface").text());
        int readOnly = 0;
        for (std::string line; std::getline(text, line, '\r');) {
            if (!line.starts_with('-'))
                continue;
            const std::string property = line.substr(1, line.find_first_of(":[") - 1);
            EXPECT_STATUS(object.set(property, 1), ErrUnknownProperty) << name << '.' << property;
            ++readOnly;
        }
        EXPECT_GE(readOnly, 2) << name;
    }
}

TEST_F(Records, KeepTheirOdditiesOfNaming) {
    const Value mode = host.create("DEVMODE");
    EXPECT_EQ(mode["DM_NUP"], 0x40);
    EXPECT_THAT(mode["Interface"].text(), HasSubstr("\r-DM_NUP:DWORD\r-DM_DISPLAYORIENTATION:DWORD\r"));
    EXPECT_STATUS(mode["DM_DISPLAYORIENTATION"], ErrUnknownProperty);
    EXPECT_THAT(mode["Interface"].text(), HasSubstr("DEVMODE \r"));
    EXPECT_THAT(host.module("DEVMODE").registerClass().messageTable, StartsWith("xtra DEVMODE\n"));

    const Value device = host.create("DISPLAY_DEVICE");
    EXPECT_EQ(device.typeName(), symbolOf("DISPLAY_DEVICE"));
    EXPECT_THAT(device["Interface"].text(), HasSubstr("DISPLAY_DEVICE \r"));
    EXPECT_THAT(host.module("DISPLAY_DEVICE").registerClass().messageTable,
                StartsWith("xtra DISPLAY_DEVICE \n"));
}

} // namespace
} // namespace casement::tests
