// LARGE_INTEGER: a signed 64-bit integer. Its halves and its text are exact; its float may be rounded.
#include "framework/Xtra.h"
#include "kernel/Int64.h"

#include <cstdlib>

namespace casement {
namespace {

VARIANT variant(const LARGE_INTEGER& integer) {
    VARIANT made{};
    made.vt = VT_I8;
    made.llVal = integer.QuadPart;
    return made;
}

std::string decimal(const LARGE_INTEGER& integer) {
    return std::to_string(integer.QuadPart);
}

void setDecimal(LARGE_INTEGER& integer, const char* text) {
    integer.QuadPart = _strtoi64(text, nullptr, 10);
}

double number(const LARGE_INTEGER& integer) {
    return static_cast<double>(integer.QuadPart);
}

void setNumber(LARGE_INTEGER& integer, double value) {
    integer.QuadPart = truncateToInt64(value);
}

constexpr Member<LARGE_INTEGER> members[] = {
    listed("GetLowPart():DWORD"),
    listed("GetHighPart():DWORD"),
    listed("SetLowPart(val:DWORD):int"),
    listed("SetHighPart(val:DWORD):int"),
    listed("GetVariant():VARIANT"),
    listed("GetValueString():STRING"),
    listed("SetValueString(val:STRING):void"),
    method<&number>("GetValue():DOUBLE"),
    method<&setNumber>("SetValue(val:DOUBLE):void"), // the one setter that answers void

    accessors<&variant>("#Variant:VARIANT"),
    accessors<&LARGE_INTEGER::LowPart>("+LowPart:DWORD"),
    accessors<&LARGE_INTEGER::HighPart>("+HighPart:DWORD"),
    accessors<&decimal, &setDecimal>("+ValueString:STRING"),
    forwarded<&number, &setNumber>("+Value:DOUBEL"),
};

} // namespace

constinit Declaration xtra = declare<members>({
    .name = "LARGE_INTEGER",
    .XtraClassId = LargeIntegerClass,
    .RegisterClassId = guid("{9F9B705E-09CF-402F-9251-732EC0BB724E}"),
    .protocol = ForwardingStyle + IidMethods,
    .commonBlock = common::KernelRecords,
});

} // namespace casement
