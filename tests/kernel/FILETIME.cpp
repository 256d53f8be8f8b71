#include "tests/support/XtraTest.h"

#include <ole2.h>

#include <bit>
#include <cmath>

namespace casement::tests {
namespace {

constexpr const char* TopBit = "9223372036854775808";
constexpr const char* AllBits = "18446744073709551615";
constexpr const char* LeapDayNoon = "133536816000000000"; // 29 February 2024

void WINAPI leapDayNoon(SYSTEMTIME* time) {
    *time = {2024, 2, 4, 29, 12, 0, 0, 0};
}

class FileTime : public XtraTest {
protected:
    Value time = host.create("FILETIME");
};

TEST_F(FileTime, HalvesAreTheFieldsOfTheRecord) {
    expectFields(
        time, sizeof(FILETIME),
        {FIELD_CASE("LowPart", FILETIME, dwLowDateTime), FIELD_CASE("HighPart", FILETIME, dwHighDateTime)});
}

TEST_F(FileTime, EachWayOfSettingItAnswersAndStores) {
    const struct {
        const char* method;
        Value argument;
        Value answer;
        const char* ticks; // from 5
    } cases[] = {
        {"SetValueString", AllBits, 1, AllBits},
        {"SetValueString", "-1", 1, AllBits},
        {"SetValueString", "99999999999999999999", 1, AllBits},
        {"SetValueString", " +12abc", 1, "12"},
        {"SetValueString", 7, 1, "0"},
        {"SetValueF", 1.9, Void, "1"},
        {"SetValueF", -1, Void, AllBits},
        {"SetValueF", 1e19, Void, TopBit},
        {"SetValueF", std::nan(""), Void, TopBit},
        {"SetLowPart", -1, 1, "4294967295"},
        {"SetHighPart", 1, 1, "4294967301"},
        {"SetValue", Value::propList({{"low", -1}, {"high", 1}}), 1, "8589934591"},
        {"SetValue", Value::propList({{"low", 3.0}}), 1, "3"},
        {"SetValue", Value::list({1, 2}), 1, "0"},
        {"AddDAY", 1, 1, "864000000005"},
        {"AddHOUR", 2, 1, "72000000005"},
        {"AddMINUTE", 3, 1, "1800000005"},
        {"AddSECOND", -1, 1, "18446744073699551621"},
    };
    for (const auto& [method, argument, answer, ticks] : cases) {
        SCOPED_TRACE(testing::Message() << method << ' ' << argument);
        time.set("ValueString", "5");
        EXPECT_EQ(time.call(method, argument), answer);
        EXPECT_EQ(time["ValueString"], ticks);
    }
}

TEST_F(FileTime, ValueKeepsHalvesThatNoIntegerHolds) {
    time.set("HighPart", INT32_MIN);
    time.set("LowPart", -1);
    const Value halves = time["Value"];
    EXPECT_EQ(halves, Value::propList({{"high", 2147483648.0}, {"low", 4294967295.0}}));
    EXPECT_EQ(time["ValueF"], 0x1p63 + 0x1p32);

    const Value copy = host.create("FILETIME");
    copy.set("Value", halves);
    EXPECT_EQ(copy["ValueString"], time["ValueString"]);
}

TEST_F(FileTime, TurnsIntoASystemTimeAndBack) {
    time.set("ValueString", LeapDayNoon);
    const Value date = time["SystemTime"];
    EXPECT_THAT((std::array{date["Year"], date["Month"], date["Day"], date["Hour"]}),
                ElementsAre(2024, 2, 29, 12));

    const Value copy = host.create("FILETIME");
    EXPECT_EQ(copy.call("SystemTimeToFileTime", date), 1);
    date.set("Month", 13);
    EXPECT_EQ(copy.call("SystemTimeToFileTime", date), 0);
    EXPECT_EQ(copy.call("SystemTimeToFileTime"), 0);
    EXPECT_EQ(copy["ValueString"], LeapDayNoon);

    time.set("ValueString", TopBit);
    EXPECT_EQ(time.call("FileTimeToSystemTime"), Void);
}

TEST_F(FileTime, VariantIsADateOrElseZero) {
    for (const auto& [ticks, date] : {std::pair{LeapDayNoon, 45351.5}, {TopBit, 0.0}}) {
        time.set("ValueString", ticks);
        const Value variant = time["Variant"];
        EXPECT_EQ(variant.record<VARIANT>().vt, VT_DATE);
        EXPECT_EQ(variant.record<VARIANT>().date, date);
    }
    EXPECT_STATUS(time.set("Variant", 0), ErrUnknownProperty);
}

TEST_F(FileTime, ReadsTheClocks) {
    const auto now = [] {
        FILETIME ticks;
        GetSystemTimeAsFileTime(&ticks);
        return std::bit_cast<std::uint64_t>(ticks);
    };
    const std::uint64_t before = now();
    EXPECT_EQ(time.call("GetSystemTimeAsFileTime"), Void);
    EXPECT_THAT(std::stoull(time["ValueString"].text()),
                testing::AllOf(testing::Ge(before), testing::Le(now())));

    // Our own zone may be UTC, where the two clocks cannot be told apart.
    const ImportSwap clock(host.module("FILETIME").handle(), "GetLocalTime", leapDayNoon);
    EXPECT_EQ(time.call("GetLocalTimeAsFileTime"), Void);
    EXPECT_EQ(time["ValueString"], LeapDayNoon);
}

} // namespace
} // namespace casement::tests
