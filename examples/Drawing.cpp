#include "examples/Demo.h"
#include "host/Canvas.h"

#include <fstream>

namespace casement::demo {
namespace {

void save(const Canvas& canvas, const std::filesystem::path& path) {
    const auto pixels = std::as_bytes(canvas.pixels());
    constexpr DWORD PixelsAt = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER fileHeader{MAKEWORD('B', 'M'), PixelsAt + pixels.size(), 0, 0, PixelsAt};

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    file.write(reinterpret_cast<const char*>(&canvas.header()), sizeof(BITMAPINFOHEADER));
    file.write(reinterpret_cast<const char*>(pixels.data()), std::ssize(pixels));
    if (!file.flush())
        throw std::runtime_error("could not write " + path.string());
}

} // namespace

void drawing() {
    chapter("Drawing a window with a view, through a device context");

    // Pens and brushes are chosen by whoever supplies the context.
    const Canvas stage(320, 240);
    SelectObject(stage.dc(), GetStockObject(DC_BRUSH));
    const auto paintWith = [&stage](const char* name, COLORREF color) {
        std::cout << "  -- the stage's brush is now " << name << '\n';
        SetDCBrushColor(stage.dc(), color);
    };

    const Variable dc("dc", "HDC");
    dc.set("handle", Variable("stageDC", addressOf(stage.dc()), "the handle of a bitmap's context"));
    const Variable brush("brush", objectHolding(GetStockObject(DC_BRUSH)), "an HBRUSH object for its brush");

    const Variable pane("pane", "RECT");
    pane.call("SetRect", 50, 20, 160, 200);
    paintWith("brown", RGB(120, 78, 48));
    dc.call("FillRect", pane, brush);
    pane.call("InflateRect", -8, -8);
    paintWith("blue", RGB(160, 210, 245));
    dc.call("FillRect", pane, brush);

    paintWith("green", RGB(96, 164, 92));
    dc.call("Chord", 58, 152, 152, 233, 152, 192, 58, 192);
    dc.call("BitBlt", 160, 20, 110, 180, dc, 50, 20);

    paintWith("yellow", RGB(255, 214, 80));
    dc.call("BeginPath");
    dc.call("MoveToEx", 245, 62);
    dc.call("AngleArc", 225, 62, 20, 0, 360);
    dc.call("EndPath");
    dc.putCall(1, "FillPath");

    dc.set("BkMode", TRANSPARENT);
    dc.putCall(1, "TextOut", 128, 210, "Casement");

    const std::filesystem::path picture = xtrasFolder().parent_path() / "drawing.bmp";
    save(stage, picture);
    std::cout << "  -- the picture is " << picture.filename().string() << ", in the build folder\n";
}

} // namespace casement::demo
