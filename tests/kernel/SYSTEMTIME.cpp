#include "tests/support/XtraTest.h"

#include <ole2.h>

namespace casement::tests {
namespace {

class SystemTime : public XtraTest {
protected:
    void setDate(int year, int month, int day) const {
        time.set("Year", year);
        time.set("Month", month);
        time.set("Day", day);
    }

    Value time = host.create("SYSTEMTIME");
};

TEST_F(SystemTime, PropertiesAreTheFieldsOfTheRecord) {
    // None of these makes a date within Windows' years, so the day of the week stays 0.
    expectFields(time, sizeof(SYSTEMTIME),
                 {FIELD_CASE("Year", SYSTEMTIME, wYear), FIELD_CASE("Day", SYSTEMTIME, wDay),
                  FIELD_CASE("Hour", SYSTEMTIME, wHour), FIELD_CASE("Minute", SYSTEMTIME, wMinute),
                  FIELD_CASE("Second", SYSTEMTIME, wSecond),
                  FIELD_CASE("Milliseconds", SYSTEMTIME, wMilliseconds)});
    EXPECT_EQ(time.call("SetMonth", 0x10007), 1);
    EXPECT_EQ(time.record<SYSTEMTIME>().wMonth, 7);
    EXPECT_EQ(time.call("GetMonth"), 7);
}

TEST_F(SystemTime, DayOfWeekFollowsTheNormalisedDate) {
    enum { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Outside = 0 };
    const struct {
        int year, month, day, hour, dayOfWeek;
    } cases[] = {
        {2024, 2, 29, 0, Thursday},   {2024, 0, 0, 0, Thursday},      {2023, 2, 31, 0, Friday},
        {2023, 14, 29, 0, Thursday},  {2024, 2, 29, 48, Saturday},    {1969, 7, 21, 0, Monday},
        {1900, 3, 1, 0, Thursday},    {1601, 1, 1, 0, Monday},        {1601, 1, 0, 0, Outside},
        {1600, 12, 30, 0, Outside},   {1600, 13, 2, 0, Tuesday},      {30827, 12, 31, 23, Friday},
        {30827, 12, 31, 24, Outside}, {32767, 12, 65535, 0, Outside}, {65535, 65535, 1, 0, Outside},
    };
    for (const auto& [year, month, day, hour, dayOfWeek] : cases) {
        time.set("Hour", hour);
        setDate(year, month, day);
        EXPECT_EQ(time["DayOfWeek"], dayOfWeek) << year << '-' << month << '-' << day << ' ' << hour;
        EXPECT_THAT((std::array{time["Year"], time["Month"], time["Day"]}), ElementsAre(year, month, day));
    }
}

TEST_F(SystemTime, DayOfWeekChangesOnlyWithTheDate) {
    setDate(2024, 2, 29);
    time.set("Hour", -1);
    EXPECT_STATUS(time.set("DayOfWeek", 1), ErrUnknownHandler);
    EXPECT_STATUS(time.call("SetDayOfWeek", 1), ErrUnknownHandler);
    EXPECT_EQ(time["DayOfWeek"], 4);
}

TEST_F(SystemTime, ConvertsAValidDate) {
    setDate(2024, 2, 29);
    time.set("Hour", 12);
    EXPECT_EQ(time["ValueString"], "133536816000000000");
    EXPECT_EQ(time["Variant"].record<VARIANT>().date, 45351.5);

    const Value ticks = time["FileTime"];
    ticks.call("AddDAY", 1);
    EXPECT_EQ(time.call("FileTimeToSystemTime", ticks), 1);
    EXPECT_THAT((std::array{time["Month"], time["Day"], time["DayOfWeek"]}), ElementsAre(3, 1, 5));

    ticks.set("HighPart", -1);
    EXPECT_EQ(time.call("FileTimeToSystemTime", ticks), 0);
    EXPECT_EQ(time.call("FileTimeToSystemTime"), 0);
    EXPECT_EQ(time["Month"], 3);
}

TEST_F(SystemTime, AnInvalidDateConvertsToNothing) {
    setDate(2024, 13, 1);
    EXPECT_EQ(time["ValueString"], "");
    EXPECT_EQ(time.call("SystemTimeToFileTime"), Void);
    EXPECT_EQ(time["Variant"].record<VARIANT>().date, 0.0);
}

TEST_F(SystemTime, ReadsTheClocks) {
    for (const char* clock : {"GetSystemTime", "GetLocalTime"}) {
        time.set("Year", 0);
        EXPECT_EQ(time.call(clock), 1);
        EXPECT_GT(time["Year"].integer(), 2000);
    }
}

} // namespace
} // namespace casement::tests
