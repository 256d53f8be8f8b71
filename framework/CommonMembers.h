#pragma once

#include "framework/Row.h"

#include <vector>

namespace casement {

// The rows of the names that all plug-ins share, as far as this one's protocol has them.
std::vector<Row> commonRows();

} // namespace casement
