// WNDCLASS: a window class, ready for RegisterClassW.
#include "windows/WindowClass.h"

namespace casement {
namespace {

LRESULT CALLBACK DefaultWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

using Class = WindowClass<WNDCLASSW, DefaultWndProc>;

} // namespace

constinit Declaration xtra = declare<classMethods<Class>, classFields<Class>, classStyles<Class>>({
    .name = "WNDCLASS",
    .typeName = "WNDCLASSW",
    .blockName = "WNDCLASSW",
    .XtraClassId = guid("{40048BDF-6CCF-40AE-83EF-CBA0CE27295B}"),
    .RegisterClassId = guid("{45BEC3A9-0125-4AE2-9EBE-F34982D6BD50}"),
    .protocol = WindowClassProtocol,
    .commonBlock = common::WindowClasses,
});

} // namespace casement
