// WNDCLASSEX: a window class with a small icon, ready for RegisterClassExW.
#include "windows/WindowClass.h"

namespace casement {
namespace {

LRESULT CALLBACK DefaultWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Class : WindowClass<WNDCLASSEXW, DefaultWndProc> {
    Class() { cbSize = sizeof(WNDCLASSEXW); }

    void setData(const void* source) {
        WindowClass::setData(source);
        if (source)
            cbSize = sizeof(WNDCLASSEXW);
    }
};

constexpr Member<Class> firstField[] = {field<&Class::cbSize>("+cbSize:UINT")};
constexpr Member<Class> lastField[] = {field<&Class::hIconSm>("+hIconSm:HICON")};

} // namespace

constinit Declaration xtra =
    declare<classMethods<Class>, firstField, classFields<Class>, lastField, classStyles<Class>>({
        .name = "WNDCLASSEX",
        .typeName = "WNDCLASSEXW",
        .blockName = "WNDCLASSEXW",
        .XtraClassId = guid("{49A432ED-E494-45EF-BCD1-98BFBA2DE3A6}"),
        .RegisterClassId = guid("{12BB0ED0-6C55-4CB8-AF83-20139E9824DA}"),
        .protocol = WindowClassProtocol,
        .commonBlock = common::WindowClasses,
    });

} // namespace casement
