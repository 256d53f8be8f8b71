// SYSTEMTIME: a calendar date and a time of day. Its fields are never checked against each other.
#include "framework/Times.h"
#include "framework/Xtra.h"

#include <chrono>

namespace casement {
namespace {

// A field beyond its range carries over: day 31 of month 2 is a day in March. A date outside the years that
// Windows counts gets 0.
void RecomputeDayOfWeek(SYSTEMTIME& time) {
    using namespace std::chrono;
    time.wDayOfWeek = 0;
    if (time.wYear + time.wMonth / 12 > static_cast<int>(year::max()))
        return;
    const sys_days firstOfMonth = (year(time.wYear) / January + months(time.wMonth - 1)) / 1;
    const auto sinceFirst =
        days(time.wDay - 1) + hours(time.wHour) + minutes(time.wMinute) + seconds(time.wSecond);
    const sys_days date = floor<days>(firstOfMonth + sinceFirst);
    if (date >= sys_days(1601y / January / 1) && date <= sys_days(30827y / December / 31))
        time.wDayOfWeek = static_cast<WORD>(weekday(date).c_encoding());
}

template <WORD SYSTEMTIME::*Field>
void setDate(SYSTEMTIME& time, WORD value) {
    time.*Field = value;
    RecomputeDayOfWeek(time);
}

// Writing DayOfWeek is a call of SetDayOfWeek, and there is no such method.
void refuse(SYSTEMTIME&) {
    fail(ErrUnknownHandler);
}

template <auto GetTime>
bool setToNow(SYSTEMTIME& time) {
    GetTime(&time);
    return true;
}

VARIANT variant(const SYSTEMTIME& time) {
    return toVariant(time);
}

bool setFileTime(SYSTEMTIME& time, const FILETIME& source) {
    const auto converted = toSystemTime(source);
    time = converted.value_or(time);
    return converted.has_value();
}

std::string decimal(const SYSTEMTIME& time) {
    const auto converted = toFileTime(time);
    return converted ? std::to_string(ticksOf(*converted)) : "";
}

constexpr Member<SYSTEMTIME> members[] = {
    method<&setToNow<&::GetSystemTime>>("GetSystemTime():HRESULT"),
    method<&setToNow<&::GetLocalTime>>("GetLocalTime():HRESULT"),
    listed("GetYear():WORD"),
    listed("GetMonth():WORD"),
    listed("GetDayOfWeek():WORD"),
    listed("GetDay():WORD"),
    listed("GetHour():WORD"),
    listed("GetMinute():WORD"),
    listed("GetSecond():WORD"),
    listed("GetMilliseconds():WORD"),
    listed("GetVariant():VARIANT"),
    listed("SetYear(val:WORD):void"),
    listed("SetMonth(val:WORD):void"),
    listed("SetDay(val:WORD):void"),
    listed("SetHour(val:WORD):void"),
    listed("SetMinute(val:WORD):void"),
    listed("SetSecond(val:WORD):void"),
    listed("SetMilliseconds(val:WORD):void"),
    method<&toFileTime>("SystemTimeToFileTime():FILETIME"),
    method<&setFileTime>("FileTimeToSystemTime(ft:FILETIME):BOOL"),
    listed("GetValueString():Sring"),

    accessors<&SYSTEMTIME::wYear, &setDate<&SYSTEMTIME::wYear>>("+Year:WORD"),
    accessors<&SYSTEMTIME::wMonth, &setDate<&SYSTEMTIME::wMonth>>("+Month:WORD"),
    accessors<&SYSTEMTIME::wDayOfWeek, &refuse>("-DayOfWeek:WORD"),
    accessors<&SYSTEMTIME::wDay, &setDate<&SYSTEMTIME::wDay>>("+Day:WORD"),
    accessors<&SYSTEMTIME::wHour>("+Hour:WORD"),
    accessors<&SYSTEMTIME::wMinute>("+Minute:WORD"),
    accessors<&SYSTEMTIME::wSecond>("+Second:WORD"),
    accessors<&SYSTEMTIME::wMilliseconds>("+Milliseconds:WORD"),
    accessors<&variant>("-Variant:VARIANT"),
    forwarded<&toFileTime, &setFileTime>("+FileTime:FILETIME"),
    accessors<&decimal>("-ValueString:String"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "SYSTEMTIME",
    .XtraClassId = SystemTimeClass,
    .RegisterClassId = guid("{2DE14F37-FB4C-4BF6-868C-EA038994541F}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::Accessors,
});

} // namespace casement
