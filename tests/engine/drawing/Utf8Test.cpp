#include "engine/Utf8.h"

#include <gtest/gtest.h>

namespace engine::utf8 {
namespace {

TEST(Utf8, WalksTheSameBoundariesInBothDirections) {
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases{
        {"aêệ😀", {0, 1, 3, 6, 10}},
        {"\xE1\xBB"
         "a",
         {0, 1, 2, 3}},                                            // cut short
        {"ê\x80", {0, 2, 3}},                                      // a stray continuation byte
        {"\xC0\xAF", {0, 1, 2}},                                   // overlong
        {"\xED\xA0\x80", {0, 1, 2, 3}},                            // a surrogate
        {"\xE0\x9F\xBF", {0, 1, 2, 3}},                            // overlong in three bytes
        {"\xF4\x8F\xBF\xBF\xF4\x90\x80\x80", {0, 4, 5, 6, 7, 8}},  // the last character, and beyond it
    };
    for (const auto& [text, boundaries] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(count(text), boundaries.size() - 1);
        for (std::size_t index = 1; index < boundaries.size(); ++index) {
            EXPECT_EQ(next(text, boundaries[index - 1]), boundaries[index]);
            EXPECT_EQ(previous(text, boundaries[index]), boundaries[index - 1]);
        }
        EXPECT_EQ(next(text, text.size()), text.size());
        EXPECT_EQ(previous(text, 0), 0u);
    }
}

TEST(Utf8, CutsAndConvertsWithoutSplittingACharacter) {
    EXPECT_EQ(prefix("Việt", 3), "Việ");
    EXPECT_EQ(truncate("Việt", 4), "Vi");
    EXPECT_EQ(truncate("Việt", 5), "Việ");
    EXPECT_EQ(truncate("ệ", 0), "");
    EXPECT_EQ(decode("ệ\xFF!"), U"ệ\uFFFD!");
    EXPECT_EQ(decode("\xF0\x9F\x98\x80\xF0\x9F\x98"), U"😀\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(encode(std::u32string{U'ệ', char32_t{0xD800}}), "ệ\uFFFD");
}

}  // namespace
}  // namespace engine::utf8
