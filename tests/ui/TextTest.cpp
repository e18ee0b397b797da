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

// Characters are 10 wide and the limit is 80.
TEST(LineBreaking, BreaksAtWordsAndCutsBetweenCharacters) {
    const auto measure = [](std::string_view marked) {
        return Utils::measureTextWithEmoticons(
            marked, [](std::string_view run) { return 10.0f * engine::utf8::count(run); });
    };
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"", {}},
        {"ab   cd", {"ab cd "}},
        {"abc de", {"abc de "}},
        {"abc def", {"abc ", "def "}},
        {"a  \r\nb\rc\n\n d", {"a ", "b ", "c ", "d "}},
        {"x abcdefghij y", {"x ", "abcdefgh", "ij y "}},
        {"ềềềềềềềềÀề", {"ềềềềềềềề", "Àề "}},
        {"abcdefg\xE1\xBB", {"abcdefg\xE1", "\xBB "}},
        {"abcdefg:(z", {"abcdefg\x81", "z "}},
        {":) :D", {"\x80 ", "\x83 "}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const OLineRecord& line : breakLines(text, 80, measure)) lines.push_back(line.text);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(LineLayout, AnEndlessWordWithoutWidthTakesLittleMeasuring) {
    const std::string word(30'000, 'x');
    std::size_t measuredBytes = 0;
    breakLines(word, 80, [&measuredBytes](std::string_view text) {
        measuredBytes += text.size();
        return 0.0f;
    });
    EXPECT_LT(measuredBytes, 200 * word.size());
}

using Texts = CoreTest;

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
