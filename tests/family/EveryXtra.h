#pragma once

#include "tests/support/XtraTest.h"

#include <algorithm>

namespace casement::tests {

// A test that runs once for each built plug-in, so that a new one is covered without a new test.
class EveryXtra : public XtraTest, public testing::WithParamInterface<std::string> {
protected:
    static const std::string& name() { return GetParam(); }

    static bool isOneOf(std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, name()) != names.end();
    }
};

#define FOR_EVERY_XTRA(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(installedXtras()),                                   \
                             [](const auto& xtra) { return xtra.param; })

} // namespace casement::tests
