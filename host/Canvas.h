#pragma once

#include "framework/Unique.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <stdexcept>

namespace casement::host {

// A white surface in memory with a device context on it, standing in for the stage that a script draws on.
class Canvas {
public:
    Canvas(int width, int height)
        : format{sizeof format, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0},
          bitmap(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS,
                                  &bits, nullptr, 0)) {
        if (!bitmap)
            throw std::runtime_error("GDI made no bitmap for the canvas");
        context.reset(CreateCompatibleDC(nullptr));
        SelectObject(context.get(), bitmap.get());
        PatBlt(context.get(), 0, 0, width, height, WHITENESS);
    }

    HDC dc() const { return context.get(); }
    const BITMAPINFOHEADER& header() const { return format; }

    // As a BMP file has them: 0x00rrggbb, the bottom row first.
    std::span<const std::uint32_t> pixels() const {
        GdiFlush();
        return {static_cast<const std::uint32_t*>(bits), std::size_t(format.biWidth * format.biHeight)};
    }

private:
    BITMAPINFOHEADER format;
    void* bits = nullptr;
    Unique<&::DeleteObject, HBITMAP{}> bitmap;
    Unique<&::DeleteDC> context; // goes first, with the bitmap still selected in it
};

} // namespace casement::host
