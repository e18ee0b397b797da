#include <tuple>

#include "core/OStyle.h"
#include "tests/support/CoreTest.h"
#include "utils/Emoticons.h"
#include "utils/Letters.h"
#include "utils/Strings.h"
#include "utils/WideText.h"

namespace kovrane {
namespace {

using namespace Utils;
using testing::ElementsAre;

using Text = CoreTest;

TEST_F(Text, SplittingKeepsEmptyPiecesExceptAtTheEnd) {
    const std::map<std::string, std::vector<std::string>> cases{
        {"", {}}, {"a", {"a"}}, {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {"a,,c", {"a", "", "c"}}};
    for (const auto& [text, pieces] : cases) EXPECT_EQ(splitString(text, ','), pieces) << text;
    EXPECT_THAT(splitStringByText("a;b,c", ";,"), ElementsAre("a", "b,c"));
    EXPECT_THAT(splitStringByText("a;b", ""), ElementsAre("a;b"));
}

TEST_F(Text, ReplacingNeverLooksAtWhatItInserted) {
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("aabb", "ab", ""), "ab");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST_F(Text, ASubstringStaysInsideItsText) {
    EXPECT_EQ(substring("abcdef", 2, 4), "cd");
    EXPECT_EQ(substring("abcdef", 4, 2), "");
    EXPECT_EQ(substring("abc", -2, 9), "abc");
    EXPECT_EQ(substring("abc", 5, 9), "");
}

TEST_F(Text, AShortenedNameEndsInDotsAndSplitsNoCharacter) {
    // "Đặng" is two letters of two and three bytes and two of one.
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases{
        {"Marigold", 8, "Marigold"}, {"Marigold", 5, "Mari.."}, {"Đặng", 7, "Đặng"},
        {"Đặng", 6, "Đặ.."},         {"Đặng", 5, "Đ.."},        {"Đặng", 3, "Đ.."},
        {"Đặng", 2, ".."},           {"Marigold", 0, ".."},     {"", 0, ""}};
    for (const auto& [name, bytes, shown] : cases)
        EXPECT_EQ(shortenName(name, bytes), shown) << name << bytes;
}

TEST_F(Text, ANumberIsReadFromTheFront) {
    const std::map<std::string, int> cases{{"", 0},     {"x1", 0},  {"12abc", 12},
                                           {" -7", -7}, {"+08", 8}, {"99999999999999999999", INT32_MAX}};
    for (const auto& [text, value] : cases) EXPECT_EQ(stringToInt(text), value) << text;
}

TEST_F(Text, ADateNeedsThreeParts) {
    EXPECT_EQ(reverseDate("01-02-2020"), "2020-02-01");
    EXPECT_EQ(reverseDate("1-2-3-4"), "3-2-1");
    EXPECT_EQ(reverseDate("2020-02"), "");
}

TEST_F(Text, AccentedLettersChangeThroughTheTextTable) {
    EXPECT_EQ(replaceLetters("ĐẶNG Thị Ý_9"), "đặng thị ý_9");
    EXPECT_EQ(replaceLettersReverse("nguyễn Đức"), "NGUYỄN ĐỨC");
    EXPECT_EQ(toBaseLetters("Đỗ Mỹ Lệ ẬỰỊ"), "Do My Le AUI");
    EXPECT_THAT(missing(), testing::IsEmpty());
    for (int letter = 875; letter <= 967; ++letter) {
        EXPECT_THAT(toSearchKey(getText(TextId{letter})), testing::MatchesRegex("[a-z]?")) << letter;
    }

    forgetTables();
    EXPECT_EQ(replaceLetters("ĐẶNG"), "ĐẶng");
    EXPECT_EQ(toSearchKey("ĐẶNG"), "ĐẶng");
}

TEST(Emoticons, NoCodeIsHiddenByAnother) {
    for (int index = 0; const std::string_view code : OStyle::kEmoticonCodes) {
        EXPECT_EQ(encodeEmoticons(code), std::string(1, getEmoticonMarker(index++))) << code;
    }
}

TEST(Emoticons, CodesBecomeMarkersInPlace) {
    EXPECT_EQ(encodeEmoticons("x:Dy:)))"), "x\x83y\x8c)");
    EXPECT_EQ(encodeEmoticons("::)B-B-)>"),
              ":\x80"
              "B-\x89>");
    std::vector<int> indices;
    EXPECT_EQ(markEmoticons("<3:( 10:30", indices), "\x80\x80 10:30");
    EXPECT_THAT(indices, ElementsAre(15, 1));
}

TEST(Emoticons, AMarkersValueInsideACharacterIsText) {
    // In UTF-8 "À" ends in 0x80 and "ề" in 0x81.
    const std::string marked = encodeEmoticons("À:)\\o/về");
    EXPECT_THAT(splitAtEmoticons(marked),
                ElementsAre(TextRun{"À"}, TextRun{"", 0}, TextRun{"", 24}, TextRun{"về"}));
    EXPECT_EQ(measureTextWithEmoticons(marked, [](std::string_view run) { return run.size(); }), 2 + 84 + 4);
}

TEST(WideText, ConvertsReplacesAndMarks) {
    EXPECT_EQ(stringToWide("a\xE9"), u"a\uFFE9");
    EXPECT_EQ(wideToString(u"a\uFFE9"), "a\xE9");

    std::u16string text = u"abb-ab";
    replaceAllWide(text, u"ab", u"a");
    EXPECT_EQ(text, u"a-a");

    const std::u16string marked = encodeEmoticonsWide(ansiToWide("ề:d:))"));
    EXPECT_EQ(marked, u"ề\uFF83\uFF8C");
    EXPECT_EQ(measureTextWithEmoticonsWide(marked, [](const std::string& run) { return run == "ề"; }), 85);
}

}  // namespace
}  // namespace kovrane
