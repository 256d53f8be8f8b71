#pragma once

#include "tests/family/Family.h"
#include "tests/support/XtraTest.h"

#include <algorithm>

namespace casement::tests {

// A test that runs once for each plug-in that the build made, so that a new one is covered without a new
// test.
class EveryXtra : public XtraTest, public testing::WithParamInterface<std::string> {
protected:
    static const std::string& name() { return GetParam(); }

    // Its row. A plug-in without one fails every test that needs it.
    static const XtraFacts& facts() {
        if (const XtraFacts* row = factsOf(name()))
            return *row;
        throw std::runtime_error(name() + " has no row in tests/family/Family.cpp");
    }
};

#define FOR_EVERY_XTRA(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(installedXtras()),                                   \
                             [](const auto& xtra) { return xtra.param; })

} // namespace casement::tests
