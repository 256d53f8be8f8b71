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

    // Tests that read the row pass over a plug-in without one, for which Row.Exists fails.
    void SetUp() override {
        if (!factsOf(name()))
            GTEST_SKIP() << name() << " has no row";
    }

    static const XtraFacts& facts() { return *factsOf(name()); }
};

#define FOR_EVERY_XTRA(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(installedXtras()),                                   \
                             [](const auto& xtra) { return xtra.param; })

} // namespace casement::tests
