#include "framework/Unique.h"

#include <gmock/gmock.h>

#include <vector>

namespace casement::tests {
namespace {

std::vector<int> freed;

void noteFreed(int handle) {
    freed.push_back(handle);
}

// Here 0 is a handle like any other, and -1 is none.
using Owner = Unique<&noteFreed, -1>;

TEST(Unique, FreesEachHandleOnceAndNeverTheInvalidValue) {
    freed.clear();
    {
        const Owner none;
        Owner zero(0);
        Owner moved(std::move(zero));
        Owner replaced(1);
        replaced = Owner(2);
        replaced = std::move(moved);
        Owner given(3);
        EXPECT_EQ(given.release(), 3);
        Owner reset(4);
        reset.reset(5);
        EXPECT_THAT(freed, testing::ElementsAre(1, 2, 4));
        EXPECT_FALSE(none || given);
        EXPECT_TRUE(replaced && reset);
    }
    EXPECT_THAT(freed, testing::ElementsAre(1, 2, 4, 5, 0));
}

} // namespace
} // namespace casement::tests
