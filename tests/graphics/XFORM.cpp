#include "tests/support/XtraTest.h"

namespace casement::tests {
namespace {

using testing::FieldsAre;

class Xform : public XtraTest {
protected:
    Value form = host.create("XFORM");
    XFORM& record = form.record<XFORM>();
};

TEST_F(Xform, CoefficientsAreSinglePrecisionFloats) {
    EXPECT_EQ(form["sizeof"], 24);
    EXPECT_THAT(record, FieldsAre(0, 0, 0, 0, 0, 0));
    int next = 1;
    for (const char* name : {"eM11", "eM12", "eM21", "eM22", "eDx", "eDy"}) {
        form.set(name, next);
        EXPECT_EQ(form[name], static_cast<double>(next++)) << name;
    }
    EXPECT_THAT(record, FieldsAre(1, 2, 3, 4, 5, 6));

    form.set("eDx", 0.1);
    EXPECT_EQ(form["eDx"], 0.100000001490116119384765625);
    form.set("eDx", "far");
    EXPECT_EQ(form["eDx"], 0.0);
}

TEST_F(Xform, CombinesTheFirstAndThenTheSecond) {
    const Value shift = objectHolding(XFORM{1, 0, 0, 1, 1, 0});
    const Value stretch = objectHolding(XFORM{2, 0, 0, 3, 0, 0});
    EXPECT_EQ(form.call("CombineTransform", shift, stretch), 1);
    EXPECT_THAT(record, FieldsAre(2, 0, 0, 3, 2, 0));
    EXPECT_EQ(form.call("CombineTransform", form, form), 1);
    EXPECT_THAT(record, FieldsAre(4, 0, 0, 9, 6, 0));
}

BOOL WINAPI combineAnything(XFORM*, const XFORM*, const XFORM*) {
    return TRUE;
}

TEST_F(Xform, DoesNotCombineWithoutBothRecords) {
    const ImportSwap swap(host.module("XFORM").handle(), "CombineTransform", &combineAnything);
    EXPECT_EQ(form.call("CombineTransform", form, form), 1);
    EXPECT_EQ(form.call("CombineTransform", form), 0);
    EXPECT_EQ(form.call("CombineTransform", 5, form), 0);
}

} // namespace
} // namespace casement::tests
