#pragma once

#include "framework/Fields.h"
#include "framework/Times.h"

namespace casement {

// Eight bytes that count as a FILETIME does, and are a SYSTEMTIME to scripts. A count that has no date reads
// as all zeros, and a date that has no count leaves the field alone.
template <auto Place>
struct TimeField {
    static SYSTEMTIME get(RecordOf<Place>& record) {
        return toSystemTime(load<Place, FILETIME>(record)).value_or(SYSTEMTIME{});
    }
    static void set(RecordOf<Place>& record, const SYSTEMTIME* time) {
        if (const auto count = time ? toFileTime(*time) : std::nullopt)
            store<Place>(record, &*count);
    }
};

template <auto Place>
inline constexpr TimeField<Place> asTime;

} // namespace casement
