#include "engine/EditBox.h"

#include <gmock/gmock.h>

#include <array>

#include "engine/TextFieldTTF.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kInside{190, 100};
constexpr Vec2 kElsewhere{500, 400};

class Editing : public EngineTest, public EditBoxDelegate {
protected:
    Editing() {
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](const Touch&) { return log.push_back("touch"), false; };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode) { return log.push_back("back"), true; };
        keys->onKeyPressed = [this](KeyCode pressed) {
            constexpr std::array kNames{"Escape", "Tab", "BackTab", "Enter"};
            return log.push_back(kNames.at(static_cast<std::size_t>(pressed))), true;
        };
        scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene());
        scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene());
    }

    EditBox* addBox(Vec2 center) {
        auto* made = scene()->add<EditBox>(Size{200, 40}, nullptr);
        made->setPosition(center);
        made->setFont(kTestFont, 20);
        made->setDelegate(this);
        return made;
    }

    static void keys(std::initializer_list<Key> series) {
        for (const Key each : series) key(each);
    }

    void editBoxEditingDidEnd(EditBox* ended) override {
        log.push_back("end " + ended->getText());
        afterEnd();
    }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }

    static float lumaOf(Color4B pixel) { return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b; }

    static float brightestLuma() {
        const RefPtr<Image> frame = render();
        float brightest = 0;
        for (int y = 0; y < frame->getHeight(); ++y) {
            for (int x = 0; x < frame->getWidth(); ++x)
                brightest = std::max(brightest, lumaOf(frame->getPixel(x, y)));
        }
        return brightest;
    }

    std::vector<std::string> log;
    std::function<void()> afterEnd = [] {};
    EditBox* box = addBox({100, 100});
};

TEST_F(Editing, KeysAndClicksMoveByWholeCharacters) {
    type("lost");
    click(kInside);
    type("Việệt");
    keys({Key::Left, Key::Backspace, Key::Home, Key::Left, Key::Backspace, Key::Right, Key::Delete, Key::End,
          Key::Delete});
    type("!");
    EXPECT_EQ(box->getText(), "Vệt!");

    click({visibleLabels().at(0).box.getMinX() + measureText("V", kTestFont, 20).width + 2, 100});
    type("i");
    EXPECT_EQ(box->getText(), "Việt!");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Editing, PasteIsCleanedLimitedInCharactersAndMasked) {
    box->setPlaceHolder("Password");
    box->setMaxLength(4);
    box->setInputFlag(EditBox::InputFlag::Password);
    click(kInside);
    EXPECT_THAT(visibleTexts(), ElementsAre("Password"));
    Input::getInstance()->insertText("mậ\r\nt khẩu");
    type("x");
    EXPECT_EQ(box->getText(), "mật ");
    EXPECT_THAT(visibleTexts(), ElementsAre("••••"));
}

TEST_F(Editing, CompositionShowsAtOnceAndCountsWhenCommittedOrLeft) {
    click(kInside);
    Input::getInstance()->setComposition("chao");
    key(Key::Backspace);
    EXPECT_EQ(box->getText(), "");
    EXPECT_THAT(visibleTexts(), ElementsAre("chao"));
    Input::getInstance()->insertText("chào ");
    Input::getInstance()->setComposition("bạn");
    click(kElsewhere);
    EXPECT_THAT(log, ElementsAre("end chào bạn", "touch"));
}

TEST_F(Editing, EndsOnceWhicheverWayItIsLeft) {
    EditBox* other = addBox({100, 200});
    box->setText("a");
    other->setText("b");
    click(box);
    keys({Key::Return, Key::Return});
    click(box);
    click(other);
    keys({Key::Escape, Key::Escape});
    click(box);
    box->setVisible(false);
    step();
    click(kInside);
    // The second Return finds no box, and goes to the form all the same.
    EXPECT_THAT(log,
                ElementsAre("end a", "return", "Enter", "Enter", "end a", "end b", "back", "end a", "touch"));
}

// As a chat's box does, which sends one line after another.
TEST_F(Editing, ABoxThatKeepsEditingOnReturnHandsOnTheWholeLine) {
    box->setKeepsEditingOnReturn(true);
    click(kInside);
    type("Xin ");
    Input::getInstance()->setComposition("chào");
    key(Key::Return);
    EXPECT_EQ(box->getText(), "Xin chào");
    EXPECT_TRUE(box->isEditing());
    EXPECT_THAT(log, ElementsAre("Enter"));
}

// The box leaves Tab to the form that it belongs to, which moves the focus with openKeyboard.
TEST_F(Editing, TabGoesOnToTheFormWhichMovesTheFocus) {
    EditBox* other = addBox({100, 200});
    other->setText("ab");
    key(Key::Tab);
    click(box);
    keys({Key::Tab, Key::BackTab});
    EXPECT_TRUE(box->isEditing());
    other->openKeyboard();
    type("c");
    EXPECT_EQ(other->getText(), "abc");
    other->setVisible(false);
    box->openKeyboard();
    other->openKeyboard();
    EXPECT_TRUE(box->isEditing());
    EXPECT_THAT(log, ElementsAre("Tab", "Tab", "BackTab", "end ", "end abc"));
}

TEST_F(Editing, APressOnWhatCoversTheBoxEndsEditing) {
    click(kInside);
    scene()->add<Layer>()->listenForTouches(Layer::Touches::Swallow);
    click(kInside);
    EXPECT_THAT(log, ElementsAre("end "));
}

TEST_F(Editing, ABoxMayGoAwayWhileItIsEdited) {
    step();
    click(kInside);
    afterEnd = [] { scene()->removeAllChildren(), drainAutoreleasePool(); };
    key(Key::Return);
    click(addBox({100, 100}));
    scene()->removeAllChildren();
    step();
    type("x");
    EXPECT_THAT(log, ElementsAre("end ", "return", "Enter"));
}

TEST_F(Editing, LongTextScrollsToTheCaretInsideTheBox) {
    click(kInside);
    type(std::string(40, 'W'));
    EXPECT_NEAR(worldBox(visibleNodes<Label>().at(0)).getMaxX(), 192, 2);
    key(Key::Home);
    EXPECT_NEAR(worldBox(visibleNodes<Label>().at(0)).getMinX(), 7, 2);
    const RefPtr<Image> frame = render();
    for (int x = 200; x < 230; ++x) EXPECT_EQ(frame->getPixel(x, 380).r, 0);
}

TEST_F(Editing, APlaceholderIsPlainlyDimmerThanTheTextTypedInItsBox) {
    struct Case {
        Color3B text, placeholder;
        float placeholderLuma;  // 0 where it must be dimmed
    };
    const Case cases[]{{.text = {144, 144, 144}, .placeholder = {144, 144, 144}},
                       {.text = {200, 200, 200}, .placeholder = color::kWhite},
                       {.text = {208, 133, 45}, .placeholder = {208, 133, 45}},
                       {.text = color::kWhite, .placeholder = {100, 100, 100}, .placeholderLuma = 100}};
    box->setFont(kTestFont, 40);
    for (const Case& each : cases) {
        box->setText("");
        box->setPlaceholderFontColor(each.placeholder);
        box->setFontColor(each.text);
        box->setPlaceHolder("Hm");
        const float placeholder = brightestLuma();
        box->setText("Hm");
        const float typed = brightestLuma();
        const float textLuma = lumaOf({each.text.r, each.text.g, each.text.b, 255});
        EXPECT_NEAR(typed, textLuma, 2);
        if (each.placeholderLuma > 0) {
            EXPECT_NEAR(placeholder, each.placeholderLuma, 2);
        }
        EXPECT_LT(placeholder, 0.6f * typed) << textLuma;
    }
}

TEST_F(Editing, ATextFieldTakesTheKeyboardOnlyWhenItIsFree) {
    auto* field =
        scene()->add<TextFieldTTF>("Click here", Size{200, 30}, TextHAlignment::Left, kTestFont, 20);
    click(kInside);
    EXPECT_FALSE(field->attachWithIME());
    key(Key::Return);
    EXPECT_TRUE(field->attachWithIME());
    type("ệ");
    EXPECT_EQ(field->getString(), "ệ");
    keys({Key::Backspace, Key::Escape});
    EXPECT_EQ(field->getString(), "Click here");
    EXPECT_EQ(log.back(), "back");
}

}  // namespace
}  // namespace engine
