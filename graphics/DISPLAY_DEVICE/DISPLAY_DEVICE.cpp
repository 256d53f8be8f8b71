// DISPLAY_DEVICE: a display adapter or a monitor, as EnumDisplayDevices describes it.
#include "framework/Xtra.h"

namespace casement {
namespace {

// EnumDisplayDevices needs cb filled in before the call, which Sized does at the start. The same
// StateFlags bits mean different things for the two kinds of device: DISPLAY_DEVICE_ACTIVE has the
// value of DISPLAY_DEVICE_ATTACHED_TO_DESKTOP, 1, and DISPLAY_DEVICE_ATTACHED that of
// DISPLAY_DEVICE_MULTI_DRIVER, 2. A script must know which kind the record describes before it
// tests them.
constexpr Member<Sized<&DISPLAY_DEVICEW::cb>> members[] = {
    constant<sizeof(DISPLAY_DEVICEW)>("-sizeof:DWORD"),
    field<&DISPLAY_DEVICEW::cb>("+cb:DWORD"),
    field<&DISPLAY_DEVICEW::DeviceName>("+DeviceName:STRING"),
    field<&DISPLAY_DEVICEW::DeviceString>("+DeviceString:STRING"),
    field<&DISPLAY_DEVICEW::DeviceID>("+DeviceID:STRING"),
    field<&DISPLAY_DEVICEW::DeviceKey>("+DeviceKey:STRING"),
    field<&DISPLAY_DEVICEW::StateFlags>("+StateFlags:DWORD"),

    // An adapter's StateFlags
    DWORD_CONSTANT(DISPLAY_DEVICE_ATTACHED_TO_DESKTOP),
    DWORD_CONSTANT(DISPLAY_DEVICE_MULTI_DRIVER),
    DWORD_CONSTANT(DISPLAY_DEVICE_PRIMARY_DEVICE),
    DWORD_CONSTANT(DISPLAY_DEVICE_MIRRORING_DRIVER),
    DWORD_CONSTANT(DISPLAY_DEVICE_VGA_COMPATIBLE),
    DWORD_CONSTANT(DISPLAY_DEVICE_REMOVABLE),
    DWORD_CONSTANT(DISPLAY_DEVICE_MODESPRUNED),
    DWORD_CONSTANT(DISPLAY_DEVICE_REMOTE),
    DWORD_CONSTANT(DISPLAY_DEVICE_DISCONNECT),
    DWORD_CONSTANT(DISPLAY_DEVICE_TS_COMPATIBLE),
    DWORD_CONSTANT(DISPLAY_DEVICE_UNSAFE_MODES_ON),

    // A monitor's
    DWORD_CONSTANT(DISPLAY_DEVICE_ACTIVE),
    DWORD_CONSTANT(DISPLAY_DEVICE_ATTACHED),
};

} // namespace

// SetData copies the whole structure, cb included, so afterwards the size is whatever the source
// had there.
constinit Declaration xtra = declare<members>({
    .name = "DISPLAY_DEVICE ", // registered and listed with the blank
    .typeName = "DISPLAY_DEVICE",
    .XtraClassId = guid("{606855BF-2B56-458C-995E-DF7B80AF4BD5}"),
    .RegisterClassId = guid("{F3B48107-9041-4897-A5F6-9350B52279FA}"),
    .protocol = DirectStyle,
    .commonBlock = common::Display,
});

} // namespace casement
