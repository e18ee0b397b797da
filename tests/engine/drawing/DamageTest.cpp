#include <gtest/gtest.h>

#include "engine/detail/Damage.h"

namespace engine::detail {
namespace {

// The kept indices, written as the new list with each kept letter in upper case.
std::string kept(const std::string& before, const std::string& after, int mostEdits = 100) {
    const auto matched = matchInOrder(
        static_cast<int>(before.size()), static_cast<int>(after.size()),
        [&](int old, int index) {
            return before[static_cast<std::size_t>(old)] == after[static_cast<std::size_t>(index)];
        },
        mostEdits);
    if (!matched) return "too many";
    std::string shown = after;
    int last = -1;
    for (std::size_t index = 0; index < after.size(); ++index) {
        const int old = (*matched)[index];
        if (old < 0) continue;
        EXPECT_EQ(before[static_cast<std::size_t>(old)], after[index]);
        EXPECT_GT(old, std::exchange(last, old));
        shown[index] = static_cast<char>(std::toupper(after[index]));
    }
    return shown;
}

TEST(Damage, KeepsAsMuchOfTheOldListAsStaysInOrder) {
    const struct {
        const char* before;
        const char* after;
        const char* kept;
    } cases[] = {
        {"abcdef", "abcdef", "ABCDEF"},
        {"abcdef", "abxdef", "ABxDEF"},
        {"abcdef", "abcdefgh", "ABCDEFgh"},
        {"abcdef", "xyabcdef", "xyABCDEF"},
        {"abcdef", "acdf", "ACDF"},
        {"abcdef", "abdecf", "ABDEcF"},
        {"", "ab", "ab"},
        {"ab", "", ""},
        {"axbxcx", "ybyc", "yByC"},
    };
    for (const auto& [before, after, expected] : cases) EXPECT_EQ(kept(before, after), expected) << before;
}

TEST(Damage, GivesUpWhenTooMuchHasChanged) {
    EXPECT_EQ(kept("abcdef", "uvwxyz", 11), "too many");
    EXPECT_EQ(kept("abcdef", "uvwxyz", 12), "uvwxyz");
    EXPECT_EQ(kept("ab", "abcdefgh", 5), "too many");
}

long long coveredArea(const std::vector<PixelRect>& rects) {
    long long total = 0;
    for (const PixelRect& rect : rects) total += area(rect);
    return total;
}

TEST(Damage, MergesNeighboursAndOverlapsButNotDistantRectangles) {
    const PixelRect ticker{0, 0, 100, 10}, movedTicker{2, 0, 100, 10}, ring{500, 500, 30, 30};
    const std::vector<PixelRect> result = merged({ticker, movedTicker, ring, {}}, 64, 8);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], (PixelRect{0, 0, 102, 10}));
    EXPECT_EQ(result[1], ring);

    // Many small ones far apart become no more than the limit, and still cover them all.
    std::vector<PixelRect> cards;
    for (int card = 0; card < 40; ++card) cards.push_back({card * 50, (card % 7) * 90, 20, 30});
    const std::vector<PixelRect> few = merged(cards, 64, 8);
    EXPECT_LE(few.size(), 8u);
    for (const PixelRect& card : cards) {
        EXPECT_TRUE(
            std::ranges::any_of(few, [&](const PixelRect& rect) { return bounds(rect, card) == rect; }));
    }
    EXPECT_LT(coveredArea(few), 2000LL * 600);
}

}  // namespace
}  // namespace engine::detail
