#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

class Bitmap : public XtraTest {
protected:
    Value bitmap = host.create("BITMAP");
    BITMAP& record = bitmap.record<BITMAP>();
};

TEST_F(Bitmap, FieldsLieWhereWindowsHasThem) {
    EXPECT_EQ(bitmap["sizeof"], 24);
    expectFields(bitmap, sizeof(BITMAP),
                 {FIELD_CASE("Type", BITMAP, bmType), FIELD_CASE("Width", BITMAP, bmWidth),
                  FIELD_CASE("Height", BITMAP, bmHeight), FIELD_CASE("WidthBytes", BITMAP, bmWidthBytes),
                  FIELD_CASE("Planes", BITMAP, bmPlanes), FIELD_CASE("BitsPixel", BITMAP, bmBitsPixel)});
    EXPECT_STATUS(bitmap["BitsPixels"], ErrUnknownProperty);
}

TEST_F(Bitmap, BitsIsTheAddressOfAnObjectsData) {
    const Value pixels = objectHolding(0x12345678);
    bitmap.set("Bits", pixels);
    EXPECT_EQ(addressOf(record.bmBits), pixels["Pointer"]);

    bitmap.set("Bits", 0);
    EXPECT_EQ(bitmap["Bits"].typeName(), symbolOf("LPVOID"));
    EXPECT_EQ(bitmap["Bits"]["Pointer"], pixels["Pointer"]) << "an integer changes nothing";

    bitmap.set("Bits", objectAt(nullptr));
    EXPECT_EQ(record.bmBits, nullptr);
}

TEST_F(Bitmap, CreatesTheBitmapItDescribes) {
    const Value pixels = objectHolding(std::array<DWORD, 2>{0x112233, 0x445566});
    record = {0, 2, 1, 8, 1, 32, nullptr};
    bitmap.set("Bits", pixels);
    const Value made = bitmap.call("CreateBitmapIndirect");
    EXPECT_EQ(made.typeName(), symbolOf("HBITMAP"));

    DWORD copied[2]{};
    EXPECT_EQ(GetBitmapBits(made.record<HBITMAP>(), sizeof copied, copied), 8);
    EXPECT_THAT(copied, ElementsAre(0x112233, 0x445566));
    EXPECT_TRUE(DeleteObject(made.record<HBITMAP>()));

    bitmap.set("Type", 1);
    EXPECT_EQ(bitmap.call("CreateBitmapIndirect").record<HBITMAP>(), nullptr);
}

HBITMAP lastMade;

HBITMAP WINAPI createAndRemember(const BITMAP* description) {
    return lastMade = CreateBitmapIndirect(description);
}

TEST_F(Bitmap, DeletesABitmapThatNoObjectCanHold) {
    const ImportSwap swap(host.module("BITMAP").handle(), "CreateBitmapIndirect", &createAndRemember);
    record = {0, 1, 1, 2, 1, 1, nullptr};
    host.lackClass(HbitmapClass);
    EXPECT_EQ(bitmap.call("CreateBitmapIndirect"), Void);
    ASSERT_NE(lastMade, nullptr);
    EXPECT_EQ(GetObjectType(lastMade), 0u);
}

} // namespace
} // namespace casement::tests
