#include "core/StringTable.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kovrane {
namespace {

using testing::ElementsAre;

TEST(StringTable, KeepsEntriesApartEvenEmptyOnesAndAnswersNothingOutsideIt) {
    StringTable table;
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table[0], "");

    const std::string longer(40, 'x');
    for (const std::string_view entry : {std::string_view("a"), std::string_view(), std::string_view(longer)})
        table.push_back(entry);
    EXPECT_THAT(table, ElementsAre("a", "", longer));
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2], longer);
    EXPECT_EQ(table[3], "");
    EXPECT_EQ(table[static_cast<std::size_t>(-1)], "");

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table[0], "");
}

TEST(StringTable, ReplacesAnEntryInPlaceAndGrowsWithEmptyOnesToReachAFarOne) {
    StringTable table{"one", "two", "three"};
    table.set(1, "second");
    table.set(0, "");
    table.set(5, "six");
    EXPECT_THAT(table, ElementsAre("", "second", "three", "", "", "six"));
    table.set(2, "3");
    EXPECT_THAT(table, ElementsAre("", "second", "3", "", "", "six"));

    table.assign(std::vector<std::string>{"x", "y"});
    EXPECT_EQ(table, (StringTable{"x", "y"}));
    EXPECT_NE(table, (StringTable{"xy", ""}));
}

}  // namespace
}  // namespace kovrane
