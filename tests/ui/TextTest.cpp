#include "engine/Utf8.h"
#include "tests/support/CoreTest.h"
#include "ui/Builders.h"
#include "ui/OMultiLineLabel.h"
#include "utils/Emoticons.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Every character is 10 wide.
struct TenEach final : RunMeasure {
    void add(std::string_view characters) override { count += engine::utf8::count(characters); }
    void clear() override { count = 0; }
    float width() const override { return 10.0f * count; }

    std::size_t count = 0;
};

// The limit is 80. Each line is as wide as its text measured whole.
std::vector<std::string> linesOf(std::string_view text, float indent = 0) {
    TenEach measure;
    std::vector<std::string> lines;
    for (const OLineRecord& line : breakLines(text, 80, measure, indent)) {
        const float width = Utils::measureTextWithEmoticons(
            line.text, [](std::string_view run) { return 10.0f * engine::utf8::count(run); });
        EXPECT_EQ(line.width, width) << line.text;
        lines.push_back(line.text);
    }
    return lines;
}

TEST(LineBreaking, BreaksAtWordsAndCutsBetweenCharacters) {
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"", {}},
        {"ab   cd", {"ab cd "}},
        {"abc de", {"abc de "}},
        {"abc def", {"abc ", "def "}},
        {"a  \r\nb\rc\n\n d", {"a ", "b ", "c ", "d "}},
        {"x abcdefghij y", {"x ", "abcdefgh", "ij y "}},
        {"abcdefghijklmnopqrstu", {"abcdefgh", "ijklmnop", "qrstu "}},
        {"ềềềềềềềềÀề", {"ềềềềềềềề", "Àề "}},
        {"abcdefg\xE1\xBB", {"abcdefg\xE1", "\xBB "}},
        {"abcdefg:(z", {"abcdefg\x81", "z "}},
        {":) :D", {"\x80 ", "\x83 "}},
        {"a:)b c",
         {"a\x80"
          "b ",
          "c "}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(linesOf(text), expected) << text;
    // The first line begins with its indent, and is empty when not even a word fits beside it.
    EXPECT_EQ(linesOf("ab cd", 45), (std::vector<std::string>{"ab ", "cd "}));
    EXPECT_EQ(linesOf("abc d", 55), (std::vector<std::string>{"", "abc d "}));
    EXPECT_EQ(linesOf("", 55), std::vector<std::string>{""});
}

TEST(LineLayout, AnEndlessWordWithoutWidthIsMeasuredOnce) {
    struct Nothing final : RunMeasure {
        void add(std::string_view characters) override { measuredBytes += characters.size(); }
        void clear() override {}
        float width() const override { return 0; }

        std::size_t measuredBytes = 0;
    } measure;
    const std::string word(30'000, 'x');
    EXPECT_EQ(breakLines(word, 80, measure).size(), 150u);
    // On the way and with its line.
    EXPECT_EQ(measure.measuredBytes, 2 * word.size());
}

using Texts = CoreTest;

TEST_F(Texts, LinesInAFontAreAsWideAsTheirTextsMeasuredWhole) {
    const UIFont font;
    for (const std::string_view text :
         {"Xin chào :) các bạn", "a:)b:(c😀 đi ab:)", "Đây_là_một_từ_rất_dài_không_ngắt"}) {
        const std::vector<OLineRecord> lines = breakLines(text, 120, font, 30);
        EXPECT_GT(lines.size(), 1u) << text;
        for (const OLineRecord& line : lines)
            EXPECT_EQ(line.width, Utils::measureTextWithEmoticons(font, line.text)) << line.text;
    }
}

TEST_F(Texts, AMultiLineLabelDrawsEmoticonsBetweenItsWordsAndFitsThem) {
    auto* label = rootLayer()->add<OMultiLineLabel>(OMultiLineLabel::Style{.maxWidth = 300});
    label->setText("old");
    // The second byte of the first letter has the value of a marker.
    label->setText("À:Dđi");
    EXPECT_THAT(visibleTexts(), ElementsAre("À", "đi "));
    const std::vector<engine::Sprite*> emoticons = visibleNodes<engine::Sprite>();
    ASSERT_EQ(emoticons.size(), 1u);
    EXPECT_EQ(emoticons[0]->getTextureRect(), Rect(120, 0, 40, 40));
    const Rect lastWord = visibleLabels()[1].box;
    EXPECT_FLOAT_EQ(lastWord.getMinX(), emoticons[0]->getPositionX() + 42);
    EXPECT_FLOAT_EQ(label->getContentSize().width, lastWord.getMaxX());

    label->setText("");
    EXPECT_EQ(label->getContentSize(), Size(0, 8));
}

TEST_F(Texts, AMultiLineLabelAlignsWholeLines) {
    auto* label = rootLayer()->add<OMultiLineLabel>(
        OMultiLineLabel::Style{.maxWidth = 300, .alignment = LineAlignment::Right, .fixedWidth = true});
    label->setText("a\n:) longer");
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * (UIFont{}.getLineHeight() + 2) + 8);
    ASSERT_EQ(visibleLabels().size(), 2u);
    for (const engine::Shown& line : visibleLabels()) EXPECT_FLOAT_EQ(line.box.getMaxX(), 300);
}

TEST_F(Texts, ATextBoxCutsAndMasksByCharacter) {
    const float room = Utils::measureTextWithStyle({}, "Việt").width;
    OTextBoxNone* box = Utils::createTextBoxNone(rootLayer(), {"Việt Nam"}, {room + 6.01f, 40}, {}, nullptr);
    EXPECT_THAT(visibleTexts(), ElementsAre("Việt"));
    box->setMargin(room - Utils::measureTextWithStyle({}, "Vi").width - 1);
    box->setText("Việt Nam");
    EXPECT_THAT(visibleTexts(), ElementsAre("Vi"));

    box->setSize({300, 40});
    box->setPassword(true);
    EXPECT_THAT(visibleTexts(), ElementsAre("********"));
    EXPECT_EQ(box->getText(), "Việt Nam");
}

TEST_F(Texts, OnlyATouchInsideATextBoxTakesTheKeyboard) {
    const OTextBox* box = Utils::createTextBoxWithSize(rootLayer(), {}, {200, 40}, {100, 100}, nullptr);
    click({500, 300});
    type("no");
    click(box);
    type("yes");
    EXPECT_EQ(visibleNodes<engine::TextFieldTTF>().at(0)->getText(), "yes");
}

TEST_F(Texts, AnEditBoxReportsToItsTargetWhenEditingEnds) {
    struct Form : engine::Node {
        void onText(int tag, const std::string& text) override { received.emplace_back(tag, text); }
        std::vector<std::pair<int, std::string>> received;
    };
    Form* form = rootLayer()->add<Form>();
    const engine::EditBox* box = Utils::createEditBox(
        form,
        {.text = "Name", .placeholder = "Name", .maxLength = 4, .size = {200, 40}, .target = form, .tag = 2});
    click(box);
    type("Hương");
    EXPECT_THAT(form->received, IsEmpty());
    click({500, 300});
    EXPECT_THAT(form->received, ElementsAre(Pair(2, "Hươn")));
}

TEST_F(Texts, ATextAreaTakesOverWhatWasTyped) {
    OTextArea* area = rootLayer()->add<OTextArea>(Size{300, 120});
    click(area);
    type("Hello");
    click({500, 300});
    EXPECT_EQ(area->getText(), "Hello");
    EXPECT_EQ(visibleNodes<engine::EditBox>().at(0)->getText(), "");
}

}  // namespace
}  // namespace kovrane
