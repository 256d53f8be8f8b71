// What the tests of this group share.
#pragma once

#include "framework/Unique.h"
#include "tests/support/XtraTest.h"

namespace casement::tests {

// Destroyed when it goes.
using Window = Unique<&::DestroyWindow>;

// Hidden and without a frame, so its client area starts at (x, y) on the screen.
inline Window windowOf(const wchar_t* className, int x = 0, int y = 0, DWORD style = 0) {
    return Window(CreateWindowExW(0, className, L"", WS_POPUP | style, x, y, 200, 200, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
}

} // namespace casement::tests
