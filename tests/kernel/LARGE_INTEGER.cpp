#include "tests/support/XtraTest.h"

#include <ole2.h>

#include <cmath>

namespace casement::tests {
namespace {

class LargeInteger : public XtraTest {
protected:
    Value integer = host.create("LARGE_INTEGER");
    std::int64_t& stored = integer.record<std::int64_t>();
};

TEST_F(LargeInteger, HalvesAreTheFieldsOfTheRecord) {
    expectFields(
        integer, sizeof(LARGE_INTEGER),
        {FIELD_CASE("LowPart", LARGE_INTEGER, LowPart), FIELD_CASE("HighPart", LARGE_INTEGER, HighPart)});
}

TEST_F(LargeInteger, EachWayOfSettingItAnswersAndStores) {
    const struct {
        const char* method;
        Value argument;
        Value answer;
        std::int64_t expected; // from 5
    } cases[] = {
        {"SetValueString", " -12abc", 1, -12},
        {"SetValueString", "9223372036854775808", 1, INT64_MAX},
        {"SetValueString", "-9223372036854775809", 1, INT64_MIN},
        {"SetValueString", 7, 1, 0},
        {"SetValue", -2.7, Void, -2},
        {"SetValue", 7, Void, 7},
        {"SetValue", 1e19, Void, INT64_MIN},
        {"SetValue", std::nan(""), Void, INT64_MIN},
        {"SetLowPart", -1, 1, 0xFFFF'FFFF},
        {"SetHighPart", 1, 1, 0x1'0000'0005},
    };
    for (const auto& [method, argument, answer, expected] : cases) {
        SCOPED_TRACE(testing::Message() << method << ' ' << argument);
        integer.set("Value", 5);
        EXPECT_EQ(integer.call(method, argument), answer);
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(LargeInteger, ReadsAsSignedTextFloatAndVariant) {
    const std::int64_t lowestButOne = INT64_MIN + 1;
    integer.setData(&lowestButOne);
    EXPECT_EQ(integer["ValueString"], "-9223372036854775807");
    EXPECT_EQ(integer["Value"], -0x1p63);

    const Value variant = integer["Variant"];
    EXPECT_EQ(variant.record<VARIANT>().vt, VT_I8);
    EXPECT_EQ(variant.record<VARIANT>().llVal, lowestButOne);
}

} // namespace
} // namespace casement::tests
