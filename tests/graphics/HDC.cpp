// HDC on real device contexts. HDCCalls.cpp shows what each method passes to Windows.
#include "host/Canvas.h"
#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

using testing::FieldsAre;

// A row of characters for each row of pixels: '.' is white and '#' anything else.
std::vector<std::string> pictureOf(const Canvas& canvas) {
    std::vector<std::string> rows(canvas.header().biHeight);
    int index = 0;
    for (const std::uint32_t pixel : canvas.pixels())
        rows.rbegin()[index++ / canvas.header().biWidth] += (pixel & 0xFFFFFF) == 0xFFFFFF ? '.' : '#';
    return rows;
}

class Hdc : public XtraTest {
protected:
    Value objectFor(HDC handle) {
        Value made = host.create("HDC");
        made.set("handle", addressOf(handle));
        return made;
    }

    Canvas canvas{6, 4};
    Value dc = objectFor(canvas.dc());
};

TEST_F(Hdc, HoldsAHandleWithoutOwningIt) {
    EXPECT_EQ(dc.record<HDC>(), canvas.dc());
    dc.set("handle", -5);
    EXPECT_EQ(dc["handle"], -5);
    objectFor(canvas.dc());
    EXPECT_EQ(GetObjectType(canvas.dc()), DWORD{OBJ_MEMDC});
}

TEST_F(Hdc, PropertiesAreTheContextsOwnState) {
    dc.set("BkMode", TRANSPARENT);
    dc.set("ROP2", dc["R2_XORPEN"]);
    dc.set("BkColor", RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(canvas.dc()), TRANSPARENT);
    EXPECT_EQ(GetROP2(canvas.dc()), R2_XORPEN);
    EXPECT_EQ(GetBkColor(canvas.dc()), RGB(1, 2, 3));
    EXPECT_THAT((std::array{dc["BkMode"], dc["ROP2"], dc["BkColor"]}),
                ElementsAre(TRANSPARENT, R2_XORPEN, RGB(1, 2, 3)));

    const Value empty = host.create("HDC");
    empty.set("BkColor", 7);
    EXPECT_THAT((std::array{empty["handle"], empty["BkMode"], empty["ROP2"], empty["BkColor"]}),
                ElementsAre(0, 0, 0, -1));
}

TEST_F(Hdc, ConstantsAreSignedAndReadOnly) {
    EXPECT_EQ(dc["NOMIRRORBITMAP"], INT_MIN);
    EXPECT_STATUS(dc.set("SRCCOPY", 0), ErrUnknownProperty);
    EXPECT_EQ(dc["srccopy"], 0xCC0020);
}

TEST_F(Hdc, DrawsLines) {
    dc.call("MoveToEx", 1, 0);
    EXPECT_EQ(dc.call("LineTo", 4, 3), 1);
    dc.call("LineTo", 4, -1);
    EXPECT_THAT(pictureOf(canvas), ElementsAre(".#..#.", //
                                               "..#.#.", //
                                               "...##.", //
                                               "....#."));

    const Value previous = objectHolding(POINT{});
    dc.call("MoveToEx", 0, 0, previous);
    EXPECT_THAT(previous.record<POINT>(), FieldsAre(4, -1));
}

TEST_F(Hdc, WindowsWritesIntoTheRecordOfAnotherObject) {
    const Value origin = objectHolding(POINT{7, 7});
    EXPECT_EQ(dc.call("GetDCOrgEx", origin), 1);
    EXPECT_THAT(origin.record<POINT>(), FieldsAre(0, 0)) << "a memory context lies at the origin";
}

TEST_F(Hdc, DrawsAPathOnlyWhenItIsFilled) {
    SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
    const auto blank = pictureOf(canvas);
    dc.call("BeginPath");
    dc.call("MoveToEx", 1, 1);
    for (const POINT corner : {POINT{5, 1}, {5, 3}, {1, 3}})
        dc.call("LineTo", corner.x, corner.y);
    dc.call("CloseFigure");
    dc.call("EndPath");
    EXPECT_EQ(pictureOf(canvas), blank);

    EXPECT_EQ(dc.call("FillPath"), 1);
    EXPECT_THAT(pictureOf(canvas), ElementsAre("......", //
                                               ".####.", //
                                               ".####.", //
                                               "......"));
}

TEST_F(Hdc, CopiesFromAnotherObjectsContext) {
    const Canvas other(4, 4);
    const Value source = objectFor(other.dc());
    const Value frame = host.create("RECT");
    frame.call("SetRect", 1, 0, 4, 3);
    source.call("FrameRect", frame, objectHolding(GetStockObject(BLACK_BRUSH)));

    EXPECT_EQ(dc.call("BitBlt", 2, 1, 3, 3, source, 1, 0), 1);
    EXPECT_EQ(dc.call("BitBlt", 0, 0, 1, 2, Void, 0, 0, dc["BLACKNESS"]), 1);
    EXPECT_THAT(pictureOf(canvas), ElementsAre("#.....", //
                                               "#.###.", //
                                               "..#.#.", //
                                               "..###."));
}

TEST_F(Hdc, DrawsTextAsWindowsDoes) {
    const auto drawnByWindows = [](std::wstring_view text) {
        const Canvas page(80, 24);
        TextOutW(page.dc(), 3, 2, text.data(), static_cast<int>(text.size()));
        return pictureOf(page);
    };
    const auto drawn = [this](const Value& length) {
        const Canvas page(80, 24);
        EXPECT_EQ(objectFor(page.dc()).call("TextOut", 3, 2, "Café", length), 1);
        return pictureOf(page);
    };
    ASSERT_NE(drawnByWindows(L"Café"), drawnByWindows(L"Ca")) << "there is no font to draw with";
    EXPECT_EQ(drawn(Void), drawnByWindows(L"Café"));
    EXPECT_EQ(drawn(2), drawnByWindows(L"Ca"));
}

TEST_F(Hdc, MakesContextsAndBitmapsThatAreTheScriptsToDelete) {
    dc.set("DirectorCode", "char");
    const Value made = dc.call("CreateCompatibleDC");
    EXPECT_EQ(made["DirectorCode"], "char");
    const HDC handle = made["handle"].address<HDC>();
    EXPECT_NE(handle, canvas.dc());
    EXPECT_EQ(GetObjectType(handle), DWORD{OBJ_MEMDC});
    EXPECT_EQ(made.call("DeleteDC"), 1);
    EXPECT_EQ(made["handle"], addressOf(handle));
    EXPECT_EQ(made.call("CreateCompatibleDC")["handle"], 0) << "a failure is an object too";

    const HBITMAP bitmap = dc.call("CreateCompatibleBitmap", 7, 9).record<HBITMAP>();
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    EXPECT_EQ(description.bmWidth, 7);
    EXPECT_EQ(description.bmHeight, 9);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(Hdc, ClosesMetafilesIntoObjectsThatPlayBack) {
    const Value recorder = objectFor(CreateMetaFileW(nullptr));
    recorder.call("LineTo", 4, 4);
    const HMETAFILE metafile = recorder.call("CloseMetaFile").record<HMETAFILE>();
    EXPECT_TRUE(PlayMetaFile(canvas.dc(), metafile));
    EXPECT_THAT(pictureOf(canvas), ElementsAre("#.....", //
                                               ".#....", //
                                               "..#...", //
                                               "...#.."));
    EXPECT_TRUE(DeleteMetaFile(metafile));

    recorder.set("handle", addressOf(CreateEnhMetaFileW(canvas.dc(), nullptr, nullptr, nullptr)));
    recorder.call("Rectangle", 1, 2, 31, 42);
    const HENHMETAFILE enhanced = recorder.call("CloseEnhMetaFile").record<HENHMETAFILE>();
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(enhanced, sizeof header, &header);
    EXPECT_THAT(header.rclBounds, FieldsAre(1, 2, 30, 41));
    EXPECT_TRUE(DeleteEnhMetaFile(enhanced));
}

} // namespace
} // namespace casement::tests
