#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

class Rect : public XtraTest {
protected:
    Value rectOf(int left, int top, int right, int bottom) {
        Value made = host.create("RECT");
        made.call("SetRect", left, top, right, bottom);
        return made;
    }

    std::array<Value, 4> edges() const { return {rect["left"], rect["top"], rect["right"], rect["bottom"]}; }

    Value rect = host.create("RECT");
};

TEST_F(Rect, EdgesAreTheFieldsOfTheRecord) {
    EXPECT_THAT(edges(), ElementsAre(0, 0, 0, 0));
    expectFields(rect, sizeof(RECT),
                 {FIELD_CASE("left", RECT, left), FIELD_CASE("top", RECT, top),
                  FIELD_CASE("right", RECT, right), FIELD_CASE("bottom", RECT, bottom)});
}

TEST_F(Rect, MovesGrowsAndEmpties) {
    EXPECT_EQ(rect.call("SetRect", 10, 20, 110, 220), 1);
    EXPECT_EQ(rect.call("OffsetRect", 5, -5), 1);
    EXPECT_THAT(edges(), ElementsAre(15, 15, 115, 215));
    EXPECT_EQ(rect["IsRectEmpty"], 0);

    rect.call("InflateRect", -50, 1);
    EXPECT_THAT(edges(), ElementsAre(65, 14, 65, 216));
    EXPECT_EQ(rect["IsRectEmpty"], 1);
    EXPECT_EQ(rect.call("IsRectEmpty"), 1);
    EXPECT_STATUS(rect.set("IsRectEmpty", 0), ErrUnknownProperty);

    rect.call("SetRectEmpty");
    EXPECT_THAT(edges(), ElementsAre(0, 0, 0, 0));
}

TEST_F(Rect, CombinesOtherRectsIntoItself) {
    const Value wide = rectOf(0, 0, 100, 50);
    const Value tall = rectOf(60, 0, 100, 80);

    EXPECT_EQ(rect.call("UnionRect", wide, tall), 1);
    EXPECT_THAT(edges(), ElementsAre(0, 0, 100, 80));
    EXPECT_EQ(rect.call("SubtractRect", wide, tall), 1);
    EXPECT_THAT(edges(), ElementsAre(0, 0, 60, 50));
    EXPECT_EQ(rect.call("IntersectRect", wide, tall), 1);
    EXPECT_THAT(edges(), ElementsAre(60, 0, 100, 50));
    EXPECT_EQ(rect.call("IntersectRect", rect, rectOf(200, 200, 300, 300)), 0);
    EXPECT_THAT(edges(), ElementsAre(0, 0, 0, 0));

    EXPECT_EQ(rect.call("EqualRect", tall), 0);
    EXPECT_EQ(rect.call("CopyRect", tall), 1);
    EXPECT_EQ(rect.call("EqualRect", tall), 1);
    EXPECT_EQ(rect.call("CopyRect"), 0);
}

TEST_F(Rect, HoldsAPointOnItsLeftEdgeButNotOnItsRight) {
    rect.call("SetRect", 0, 0, 10, 30);
    EXPECT_EQ(rect.call("PtInRect", objectHolding(POINT{0, 20})), 1);
    EXPECT_EQ(rect.call("PtInRect", objectHolding(POINT{10, 20})), 0);
    EXPECT_EQ(rect.call("PtInRect", rectOf(5, 5, 99, 99)), 1)
        << "any record that starts like a POINT will do";

    // The origin lies inside, so these show that no point is made up.
    for (const Value& noPoint : {Void, Value(0), objectAt(nullptr)})
        EXPECT_EQ(rect.call("PtInRect", noPoint), 0) << noPoint;
}

} // namespace
} // namespace casement::tests
