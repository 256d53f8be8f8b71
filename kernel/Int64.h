#pragma once

#include <cmath>
#include <cstdint>

namespace casement {

// Towards zero. What does not fit, NaN included, gives only the top bit, as the processor's conversion does.
inline std::int64_t truncateToInt64(double number) {
    return std::fabs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : INT64_MIN;
}

} // namespace casement
