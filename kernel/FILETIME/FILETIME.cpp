// FILETIME: a count of 100-nanosecond intervals since 1 January 1601. Nothing here applies a time zone.
#include "framework/Times.h"
#include "framework/Xtra.h"
#include "kernel/Int64.h"

#include <cstdlib>

namespace casement {
namespace {

constexpr std::uint64_t Second = 10'000'000;
constexpr std::uint64_t Minute = 60 * Second;
constexpr std::uint64_t Hour = 60 * Minute;
constexpr std::uint64_t Day = 24 * Hour;

// Wraps around, so a negative count goes back in time.
template <std::uint64_t Unit>
bool add(FILETIME& time, std::int32_t count) {
    time = fileTimeOf(ticksOf(time) + Unit * count);
    return true;
}

std::string decimal(const FILETIME& time) {
    return std::to_string(ticksOf(time));
}

void setDecimal(FILETIME& time, const char* text) {
    time = fileTimeOf(_strtoui64(text, nullptr, 10));
}

// Floats, because a Lingo integer cannot hold a half of 2^31 or more.
PropList halves(const FILETIME& time, CScript& script) {
    PropList list(script);
    list.add("high"_name, static_cast<double>(time.dwHighDateTime));
    list.add("low"_name, static_cast<double>(time.dwLowDateTime));
    return list;
}

// Takes integers too, bit for bit.
void setHalves(FILETIME& time, ValueView list) {
    const auto half = [&list](Name& key) {
        return static_cast<DWORD>(truncateToInt64(list.entry(key).number().value_or(0.0)));
    };
    time = {.dwLowDateTime = half("low"_name), .dwHighDateTime = half("high"_name)};
}

double number(const FILETIME& time) {
    return static_cast<double>(ticksOf(time));
}

void setNumber(FILETIME& time, double ticks) {
    time = fileTimeOf(truncateToInt64(ticks));
}

VARIANT variant(const FILETIME& time) {
    return toVariant(toSystemTime(time));
}

BOOL setSystemTime(FILETIME& time, const SYSTEMTIME& source) {
    return SystemTimeToFileTime(&source, &time);
}

void setToLocalTime(FILETIME& time) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    setSystemTime(time, now);
}

constexpr Member<FILETIME> members[] = {
    listed("GetLowPart():DWORD"),
    listed("GetHighPart():DWORD"),
    listed("SetLowPart(val:DWORD):int"),
    listed("SetHighPart(val:DWORD):int"),
    listed("GetVariant():VARIANT"),
    method<&add<Day>>("AddDAY(val:DWORD):BOOL"),
    method<&add<Hour>>("AddHOUR(val:DWORD):BOOL"),
    method<&add<Minute>>("AddMINUTE(val:DWORD):BOOL"),
    method<&add<Second>>("AddSECOND(val:DWORD):BOOL"),
    listed("GetValueString():STRING"),
    listed("SetValueString(val:STRING):void"),
    listed("GetValue():LIST"),
    listed("SetValue(val:LIST):void"),
    method<&number>("GetValueF():DOUBLE"),
    method<&setNumber>("SetValueF(val:DOUBLE):void"), // the one setter that answers void
    method<&toSystemTime>("FileTimeToSystemTime():SYSTEMTIME"),
    method<&setSystemTime>("SystemTimeToFileTime(st:SYSTEMTIME):BOOL"),
    method<&::GetSystemTimeAsFileTime>("GetSystemTimeAsFileTime():void"),
    method<&setToLocalTime>("GetLocalTimeAsFileTime():void"),

    accessors<&FILETIME::dwLowDateTime>("+LowPart:DWORD"),
    accessors<&FILETIME::dwHighDateTime>("+HighPart:DWORD"),
    listed("+value:LIST"),
    forwarded<&number, &setNumber>("+valueF:BOUBLE"),
    accessors<&variant>("-Variant:VARIANT"),
    accessors<&decimal, &setDecimal>("+ValueString:STRING"),
    accessors<&halves, &setHalves>("+Value:LIST"),
    forwarded<&toSystemTime, &setSystemTime>("+SystemTime:SYSTEMTIME"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "FILETIME",
    .XtraClassId = FileTimeClass,
    .RegisterClassId = guid("{C6716F17-5025-4CD4-BA33-656C15B958D5}"),
    .protocol = ForwardingStyle,
    .commonBlock = common::Accessors,
});

} // namespace casement
