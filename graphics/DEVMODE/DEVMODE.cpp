// DEVMODE: the public part of a printer's or a display's settings. No driver's bytes follow it, whatever
// DriverExtra says.
#include "framework/Xtra.h"

namespace casement {
namespace {

// dmPosition is a structure nested in the record, so no single member pointer reaches its x. A
// function that returns a reference gives the table one place to both read and write.
LONG& positionX(DEVMODEW& mode) {
    return mode.dmPosition.x;
}

LONG& positionY(DEVMODEW& mode) {
    return mode.dmPosition.y;
}

// Sized sets dmSize when the object starts, as Windows expects before it fills or reads the
// record; the rest starts at zero. Windows consults dmFields to learn which members count, so a
// script that sets PelsWidth also needs DM_PELSWIDTH in Fields. Writing one view of the shared
// bytes changes the other: Orientation 2 with PaperSize 9 reads as x = 9 * 65536 + 2 = 589826. In
// the same way y covers PaperLength and PaperWidth, DisplayOrientation covers Scale and Copies,
// and DisplayFixedOutput covers DefaultSource and PrintQuality.
constexpr Member<Sized<&DEVMODEW::dmSize>> members[] = {
    constant<sizeof(DEVMODEW)>("-sizeof:DWORD"),
    field<&DEVMODEW::dmDeviceName>("+DeviceName:STRING"),
    field<&DEVMODEW::dmFormName>("+FormName:STRING"),
    field<&DEVMODEW::dmSpecVersion>("+SpecVersion:WORD"),
    field<&DEVMODEW::dmDriverVersion>("+DriverVersion:WORD"),
    field<&DEVMODEW::dmSize>("Size"),
    field<&DEVMODEW::dmDriverExtra>("+DriverExtra:WORD"),
    field<&DEVMODEW::dmFields>("+Fields:DWORD"),
    field<&DEVMODEW::dmColor>("+Color:short"),
    field<&DEVMODEW::dmDuplex>("+Duplex:short"),
    field<&DEVMODEW::dmYResolution>("+YResolution:short"),
    field<&DEVMODEW::dmTTOption>("+TTOption:short"),
    field<&DEVMODEW::dmCollate>("+Collate:short"),
    field<&DEVMODEW::dmLogPixels>("+LogPixels:WORD"),
    field<&DEVMODEW::dmBitsPerPel>("+BitsPerPel:DWORD"),
    field<&DEVMODEW::dmPelsWidth>("+PelsWidth:DWORD"),
    field<&DEVMODEW::dmPelsHeight>("+PelsHeight:DWORD"),
    field<&DEVMODEW::dmDisplayFrequency>("+DisplayFrequency:DWORD"),
    field<&DEVMODEW::dmICMMethod>("+ICMMethod:DWORD"),
    field<&DEVMODEW::dmICMIntent>("+ICMIntent:DWORD"),
    field<&DEVMODEW::dmMediaType>("+MediaType:DWORD"),
    field<&DEVMODEW::dmDitherType>("+DitherType:DWORD"),
    field<&DEVMODEW::dmPanningWidth>("+PanningWidth:DWORD"),
    field<&DEVMODEW::dmPanningHeight>("+PanningHeight:DWORD"),

    // A display's fields, and then a printer's, which lie in the same bytes.
    field<&positionX>("+x:LONG"),
    field<&positionY>("+y:LONG"),
    field<&DEVMODEW::dmDisplayOrientation>("+DisplayOrientation:DWORD"),
    field<&DEVMODEW::dmDisplayFixedOutput>("+DisplayFixedOutput:DWORD"),
    field<&DEVMODEW::dmOrientation>("+Orientation:short"),
    field<&DEVMODEW::dmPaperSize>("+PaperSize:short"),
    field<&DEVMODEW::dmPaperLength>("+PaperLength:short"),
    field<&DEVMODEW::dmPaperWidth>("+PaperWidth:short"),
    field<&DEVMODEW::dmScale>("+Scale:short"),
    field<&DEVMODEW::dmCopies>("+Copies:short"),
    field<&DEVMODEW::dmDefaultSource>("+DefaultSource:short"),
    field<&DEVMODEW::dmPrintQuality>("+PrintQuality:short"),

    // Two names for the same bytes.
    field<&DEVMODEW::dmDisplayFlags>("+DisplayFlags:DWORD"),
    field<&DEVMODEW::dmNup>("+Nup:DWORD"),

    DWORD_CONSTANT(DM_ORIENTATION),
    DWORD_CONSTANT(DM_PAPERSIZE),
    DWORD_CONSTANT(DM_PAPERLENGTH),
    DWORD_CONSTANT(DM_PAPERWIDTH),
    DWORD_CONSTANT(DM_SCALE),
    DWORD_CONSTANT(DM_POSITION),
    DWORD_CONSTANT(DM_NUP),
    listed("-DM_DISPLAYORIENTATION:DWORD"), // not answered
    DWORD_CONSTANT(DM_COPIES),
    DWORD_CONSTANT(DM_DEFAULTSOURCE),
    DWORD_CONSTANT(DM_PRINTQUALITY),
    DWORD_CONSTANT(DM_COLOR),
    DWORD_CONSTANT(DM_DUPLEX),
    DWORD_CONSTANT(DM_YRESOLUTION),
    DWORD_CONSTANT(DM_TTOPTION),
    DWORD_CONSTANT(DM_COLLATE),
    DWORD_CONSTANT(DM_FORMNAME),
    DWORD_CONSTANT(DM_LOGPIXELS),
    DWORD_CONSTANT(DM_BITSPERPEL),
    DWORD_CONSTANT(DM_PELSWIDTH),
    DWORD_CONSTANT(DM_PELSHEIGHT),
    DWORD_CONSTANT(DM_DISPLAYFLAGS),
    DWORD_CONSTANT(DM_DISPLAYFREQUENCY),
    DWORD_CONSTANT(DM_ICMMETHOD),
    DWORD_CONSTANT(DM_ICMINTENT),
    DWORD_CONSTANT(DM_MEDIATYPE),
    DWORD_CONSTANT(DM_DITHERTYPE),
    DWORD_CONSTANT(DM_PANNINGWIDTH),
    DWORD_CONSTANT(DM_PANNINGHEIGHT),
    DWORD_CONSTANT(DM_DISPLAYFIXEDOUTPUT),
};

} // namespace

// The data type has no setData() of its own, so SetData copies sizeof(DEVMODEW) bytes, and the
// source must have that many to read. The copy includes dmSize and dmDriverExtra, which then hold
// the source's values, but not the driver's bytes that may follow there. A null source leaves the
// record as it was. Pointer answers the address of the object's own data, so a Windows call given
// it works on the record in place.
constinit Declaration xtra = declare<members>({
    .name = "DEVMODE",
    .blockName = "DEVMODE ", // with the blank
    .XtraClassId = guid("{FC5E371A-80B3-4C66-844A-39B84B45EF3A}"),
    .RegisterClassId = guid("{6F76C826-1DC1-41BB-97C9-163181956FD9}"),
    .protocol = DirectStyle,
    .commonBlock = common::Display,
});

} // namespace casement
