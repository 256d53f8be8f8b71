// The forms of a time that plug-ins hand each other. An empty answer is a time that Windows cannot convert.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <bit>
#include <cstdint>
#include <optional>

namespace casement {

// 100-nanosecond intervals since 1 January 1601.
inline std::uint64_t ticksOf(const FILETIME& time) {
    return std::bit_cast<std::uint64_t>(time);
}

inline FILETIME fileTimeOf(std::uint64_t ticks) {
    return std::bit_cast<FILETIME>(ticks);
}

inline std::optional<SYSTEMTIME> toSystemTime(const FILETIME& time) {
    SYSTEMTIME converted;
    // Windows refuses a count with the top bit set; Wine would answer a nonsensical date.
    if (ticksOf(time) >> 63 == 0 && FileTimeToSystemTime(&time, &converted))
        return converted;
    return {};
}

inline std::optional<FILETIME> toFileTime(const SYSTEMTIME& time) {
    FILETIME converted;
    if (SystemTimeToFileTime(&time, &converted))
        return converted;
    return {};
}

// A time that cannot be converted is the date 0.0.
inline VARIANT toVariant(std::optional<SYSTEMTIME> time) {
    VARIANT variant{};
    variant.vt = VT_DATE;
    if (DATE date = 0.0; time && SystemTimeToVariantTime(&*time, &date))
        variant.date = date;
    return variant;
}

} // namespace casement
