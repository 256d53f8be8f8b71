// INPUT: a mouse, keyboard or hardware event for SendInput. Any of the three can be read, whatever Type says.
#include "framework/Xtra.h"

namespace casement {
namespace {

// The rest of the union keeps its bytes.
template <auto Event, DWORD Type>
void setEvent(INPUT& input, const void* event) {
    if (!event)
        return;
    store<Event>(input, event);
    input.type = Type;
}

constexpr Member<INPUT> members[] = {
    field<&INPUT::type>("+Type:DWORD"),
    accessors<&INPUT::mi, &setEvent<&INPUT::mi, INPUT_MOUSE>>("+MOUSEINPUT:MOUSEINPUT"),
    accessors<&INPUT::ki, &setEvent<&INPUT::ki, INPUT_KEYBOARD>>("+KEYBDINPUT:KEYBDINPUT"),
    accessors<&INPUT::hi, &setEvent<&INPUT::hi, INPUT_HARDWARE>>("+HARDWAREINPUT:KEYBDINPUT"),

    DWORD_CONSTANT(INPUT_MOUSE),
    DWORD_CONSTANT(INPUT_KEYBOARD),
    DWORD_CONSTANT(INPUT_HARDWARE),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "INPUT",
    .XtraClassId = guid("{EE61CA57-6569-4F7F-BC15-D70919C0ABB9}"),
    .RegisterClassId = guid("{4D772C93-9340-4E10-A1B7-9A9E1B1835BE}"),
    .protocol = DirectStyle + DirectorCodeForwarded + VoidSetters,
    .commonBlock = common::Inputs,
});

} // namespace casement
