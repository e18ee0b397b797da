#include "games/tabirdla/TaBirdlaLayout.h"

#include <gtest/gtest.h>

namespace kovrane::tabirdla {
namespace {

TEST(TaBirdlaLayout, RowsKeepToTheirSideOfTheTable) {
    const auto& [bottom, right, top, left] = kViews;
    const std::pair<Vec2, Vec2> cases[] = {
        {discardOffset(bottom, 0, 1), {80, 0}},
        {discardOffset(bottom, 4, 5), {144, 0}},
        {discardOffset(right, 0, 5), {32, 0}},
        {discardOffset(left, 0, 5), {0, 0}},
        {smallHandOffset(right, 5, 6), {160, 0}},
        {smallHandOffset(right, 5, 9), {192, 0}},
        {smallHandOffset(right, 8, 9), {160, -30}},
        {smallHandOffset(left, 7, 9), {32, -30}},
        {meldCardOffset(right, 0, 4, 1), {216, 30}},
        {meldCardOffset(top, 1, 3, 0), {24, 60}},
        // The top hand keeps left of the name plate, on two rows when one would crowd it.
        {smallHandOffset(top, 0, 2), {30, 0}},
        {smallHandOffset(top, 4, 5), {92, 0}},
        {smallHandOffset(top, 5, 6), {78, 0}},
        {smallHandOffset(top, 0, 9), {0, 30}},
        {smallHandOffset(top, 4, 9), {92, 30}},
        {smallHandOffset(top, 9, 10), {92, 0}},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected) << expected.x << ", " << expected.y;
}

}  // namespace
}  // namespace kovrane::tabirdla
