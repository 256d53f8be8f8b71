#pragma once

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
        context = CreateCompatibleDC(nullptr);
        SelectObject(context, bitmap);
        PatBlt(context, 0, 0, width, height, WHITENESS);
    }
    ~Canvas() {
        DeleteDC(context);
        DeleteObject(bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return context; }
    const BITMAPINFOHEADER& header() const { return format; }

    // As a BMP file has them: 0x00rrggbb, the bottom row first.
    std::span<const std::uint32_t> pixels() const {
        GdiFlush();
        return {static_cast<const std::uint32_t*>(bits), std::size_t(format.biWidth * format.biHeight)};
    }

private:
    BITMAPINFOHEADER format;
    void* bits = nullptr;
    HBITMAP bitmap;
    HDC context = nullptr;
};

} // namespace casement::host
