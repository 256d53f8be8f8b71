// WNDPROC: makes one window's keyboard and mouse input arrive at a second window as well.
//
//     proc.InsertProcMap(source, proc.redirection)
//     proc.InsertWindowMap(source, target)
//
// The windows must belong to the host's thread, which is why the maps need no lock. A script must call
// RemoveProcMap for each of them before the module is unloaded.
#include "framework/Xtra.h"

#include <windowsx.h>

#include <map>

namespace casement {
namespace {

// The module's, so that any object can remove what another has entered.
std::map<HWND, WNDPROC> ProcMap; // the procedure that a window had before
std::map<HWND, HWND> WindowMap;  // where a window's input goes; never in a circle

void forwardInput(HWND source, HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        SendMessageW(target, message, wParam, lParam);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: // and, deliberately, not WM_RBUTTONDBLCLK
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(source, &point);
        ScreenToClient(target, &point);
        SendMessageW(target, message, wParam, MAKELPARAM(point.x, point.y));
        break;
    }
    default:
        break;
    }
}

// The target may run a script that changes the maps, so no entry is held across a call.
LRESULT CALLBACK RedirectWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto route = WindowMap.find(window); route != WindowMap.end())
        forwardInput(window, route->second, message, wParam, lParam);
    if (const auto saved = ProcMap.find(window); saved != ProcMap.end())
        return CallWindowProcW(saved->second, window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Whether a message sent to `window` could come to `source`.
bool leadsTo(HWND window, HWND source) {
    if (window == HWND_BROADCAST || window == HWND_TOPMOST) // SendMessage takes both for every window
        return true;
    while (window != source && WindowMap.contains(window))
        window = WindowMap[window];
    return window == source;
}

// An object holds nothing. Windows and procedures are plain integers here.
struct Redirector {
    void setData(const void*) {}

    std::int32_t redirection() const { return integerFrom(&RedirectWndProc); }

    void InsertWindowMap(std::int32_t source, std::int32_t target) {
        if (!leadsTo(pointerFrom<HWND>(target), pointerFrom<HWND>(source)))
            WindowMap[pointerFrom<HWND>(source)] = pointerFrom<HWND>(target);
    }

    void RemoveWindowMap(std::int32_t source) { WindowMap.erase(pointerFrom<HWND>(source)); }

    void InsertProcMap(std::int32_t hwnd, std::int32_t proc) {
        if (proc == 0) // the window would be left without one
            return;
        // Saving our own would make it call itself. Any other replaces an older entry, which may be that of
        // a destroyed window whose handle Windows has used again.
        const auto window = pointerFrom<HWND>(hwnd);
        if (const LONG current = GetWindowLongW(window, GWL_WNDPROC); current != redirection())
            ProcMap[window] = pointerFrom<WNDPROC>(current);
        SetWindowLongW(window, GWL_WNDPROC, proc);
    }

    void RemoveProcMap(std::int32_t hwnd) {
        if (const auto saved = ProcMap.extract(pointerFrom<HWND>(hwnd)))
            SetWindowLongW(saved.key(), GWL_WNDPROC, integerFrom(saved.mapped()));
    }
};

constexpr const char* commonBlock[] = {
    "Interface():STRING",
    "GetDirectorCode():STRING",
    "SetDirectorCode(code:STRING):void",
    "+Directorcode:STRING",
    "-IID:GUID()",
};

constexpr Member<Redirector> members[] = {
    property<&Redirector::redirection>("redirection"),
    method<&Redirector::InsertWindowMap>("InsertWindowMap"),
    method<&Redirector::RemoveWindowMap>("RemoveWindowMap"),
    method<&Redirector::InsertProcMap>("InsertProcMap"),
    method<&Redirector::RemoveProcMap>("RemoveProcMap"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "WNDPROC",
    .XtraClassId = guid("{92071883-4419-4786-8BDA-B45B3D24A7FF}"),
    .RegisterClassId = guid("{B083A799-08BF-43D8-8A71-A41D231C5E8B}"),
    .protocol = DirectStyle - InterfaceProperty - PointerProperty + DirectorCodeForwarded,
    .commonBlock = commonBlock,
});

} // namespace casement
