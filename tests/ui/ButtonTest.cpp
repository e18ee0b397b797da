#include "core/OState.h"
#include "tests/support/CoreTest.h"
#include "ui/Builders.h"
#include "ui/ButtonSeat.h"
#include "ui/ColorLayers.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public CoreTest {
protected:
    static constexpr Size kSize{100, 60};
    static constexpr Vec2 kPosition{200, 200};
    static constexpr Vec2 kSpot{210, 210};

    template <class Button>
    Button* place(Button* button) {
        return Utils::addButton(rootLayer(), button, kPosition, [this] { ++clicks; });
    }
    bool clicked(Vec2 from, Vec2 to) {
        clicks = 0;
        drag(from, to);
        return clicks > 0;
    }
    static std::vector<std::string> faces() {
        std::vector<std::string> names;
        for (const engine::Shown& sprite : visibleSprites()) names.push_back(sprite.name);
        return names;
    }
    static std::size_t soundsPlayed() {
        return engine::SimpleAudioEngine::getInstance()->playedSounds().size();
    }

    const std::string first = writeImage("first.png", kSize);
    const std::string second = writeImage("second.png", kSize);
    const std::string third = writeImage("third.png", kSize);
    const std::string fourth = writeImage("fourth.png", kSize);
    int clicks = 0;
};

TEST_F(Buttons, EachKindHasItsOwnIdeaOfAClick) {
    struct Kind {
        const char* name;
        RefPtr<ButtonBase> button;
        bool farInside, outside, sound, whileDisabled, disabledSwallows;
    };
    const Kind kinds[]{
        {"image", OImageButton::create(first, second), false, false, true, true, true},
        {"scaling", OScalButon::createWithImage(first), false, false, true, false, false},
        {"text", make<OButtonText>(kSize, Vec2{}, Caption{"Go"}, color::kRed), true, false, true, true, true},
        {"seat", ButtonSeat::create(first, second), true, false, false, true, true},
        {"text box", OTextBoxNone::create(kSize), true, false, false, false, true},
        {"option", make<LayerOption>(nullptr, kSize), true, true, false, true, true},
    };
    int below = 0;
    rootLayer()->add<LayerOption>([&] { ++below; }, kDesignSize);

    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        place(kind.button.get());
        const std::size_t sounds = soundsPlayed();
        EXPECT_TRUE(clicked(kSpot, kSpot + Vec2{15, 0}));
        EXPECT_EQ(soundsPlayed() > sounds, kind.sound);
        EXPECT_EQ(clicked(kSpot, kSpot + Vec2{15.5, 0}), kind.farInside);
        EXPECT_EQ(clicked(kSpot, kSpot - Vec2{11, 0}), kind.outside);
        EXPECT_FALSE(clicked(kSpot - Vec2{11, 0}, kSpot));

        below = 0;
        kind.button->setEnabled(false);
        EXPECT_EQ(clicked(kSpot, kSpot), kind.whileDisabled);
        EXPECT_EQ(below == 0, kind.disabledSwallows);
        kind.button->removeFromParent();
    }
}

TEST_F(Buttons, AStrayTouchLosesThePressedLookButMayStillClick) {
    place(OImageButton::create(first, second));
    press(kSpot);
    EXPECT_THAT(faces(), ElementsAre(second));
    moveTo(kSpot + Vec2{40, 0});
    moveTo(kSpot);
    EXPECT_THAT(faces(), ElementsAre(first));
    release(kSpot);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, APressNeverLeavesTheWrongLookBehind) {
    OImageButton* tab = place(OImageButton::create(first, second));
    press(kSpot);
    tab->setVisible(false);
    release(kSpot);
    tab->setVisible(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(faces(), ElementsAre(first));

    tab->setState(ButtonState::Selected);
    drag(kSpot, kSpot + Vec2{200, 0});
    EXPECT_THAT(faces(), ElementsAre(second));
}

TEST_F(Buttons, DisabledLooks) {
    const std::pair<RefPtr<ButtonBase>, std::vector<std::string>> cases[]{
        {OButton::create(first, second, {10, 10, 10, 10}, kSize), {second}},
        {OButtonSprite::create(first, second, third), {third}},
        {OButtonSprite::create(first, second), {}},
        {OScalButon::createWithImage(first), {first}},
    };
    for (const auto& [button, expected] : cases) {
        place(button.get())->setEnabled(false);
        EXPECT_EQ(faces(), expected);
        button->setEnabled(true);
        EXPECT_THAT(faces(), ElementsAre(first));
        button->removeFromParent();
    }
}

TEST_F(Buttons, ACheckBoxTogglesBeforeItCallsBackUnlessDisabled) {
    std::vector<bool> seen;
    const auto record = [&](engine::Node* box) {
        seen.push_back(static_cast<OCheckBox*>(box)->isSelected());
    };
    OCheckBox* box =
        Utils::createCheckBox(rootLayer(), {first, second, third, fourth}, kPosition, record, false);
    press(kSpot);
    EXPECT_THAT(faces(), ElementsAre(fourth));
    release(kSpot);
    EXPECT_THAT(faces(), ElementsAre(third));
    press(kSpot);
    EXPECT_THAT(faces(), ElementsAre(second));
    release({0, 0});
    box->setEnabled(false);
    click(kSpot);
    EXPECT_THAT(seen, ElementsAre(true, true));
}

TEST_F(Buttons, ASwitchShowsOppositePicturesForAClickAndForSetSelected) {
    OButtonSelect* button = Utils::createSelectButton(rootLayer(), first, second, kPosition, nullptr);
    click(kSpot);
    EXPECT_TRUE(button->isSelected());
    EXPECT_THAT(faces(), ElementsAre(second));
    EXPECT_EQ(soundsPlayed(), 0u);
    button->setSelected(true);
    EXPECT_THAT(faces(), ElementsAre(first));
}

TEST_F(Buttons, ATabClicksOnceUntilItIsReleased) {
    OButtonTab* tab = place(OButtonTab::create(first, second, third));
    EXPECT_TRUE(clicked(kSpot, kSpot));
    EXPECT_THAT(faces(), ElementsAre(second));
    EXPECT_FALSE(clicked(kSpot, kSpot));
    tab->setSelected(true);
    EXPECT_THAT(faces(), ElementsAre(third));
    EXPECT_FALSE(clicked(kSpot, kSpot));
    tab->setSelected(false);
    EXPECT_TRUE(clicked(kSpot, kSpot));
}

TEST_F(Buttons, StripsAreCutIntoEqualFrames) {
    const auto shownRect = [] {
        return static_cast<engine::Sprite*>(visibleSprites()[0].node)->getTextureRect();
    };
    OImageButton* button = place(OImageButton::createWithImage(first));
    EXPECT_EQ(button->getContentSize(), Size(50, 60));
    press(kSpot);
    EXPECT_EQ(shownRect(), Rect(50, 0, 50, 60));
    button->removeFromParent();

    place(OCheckBox::createWithImage(first));
    EXPECT_EQ(shownRect(), Rect(0, 0, 25, 60));
    click(kSpot);
    EXPECT_EQ(shownRect(), Rect(50, 0, 25, 60));
}

TEST_F(Buttons, AScalingButtonAlwaysReturnsToItsRestScale) {
    OState::getInstance()->screenScaleY = 0.8f;
    OScalButon* button = place(OScalButon::createWithImageSized(first, 0.5f, false, PressStyle::Shrink));
    button->setLabelText("Go");
    const auto expectScale = [button](float factor) {
        step(0.2f);
        EXPECT_FLOAT_EQ(button->getImage()->getScaleX(), factor * 0.5f);
        EXPECT_FLOAT_EQ(button->getImage()->getScaleY(), factor * 0.4f);
        EXPECT_FLOAT_EQ(button->getLabel()->getScaleX(), factor);
    };
    press(kSpot);
    expectScale(0.9f);
    release(kSpot);
    expectScale(1);

    click(kSpot);
    expectScale(1);

    press(kSpot);
    step(0.03f);
    button->removeFromParent();
    rootLayer()->addChild(button);
    expectScale(1);
}

TEST_F(Buttons, AScalingButtonAlternatesAndSwapsItsPicture) {
    OScalButon* blinking = place(OScalButon::create(first, second));
    step(0.61f);
    EXPECT_THAT(faces(), ElementsAre(second));
    step(0.3f);
    EXPECT_THAT(faces(), ElementsAre(first));
    blinking->removeFromParent();

    OScalButon* button = place(OScalButon::createWithImage(first));
    button->setPathDisabled(third);
    button->setEnabled(false);
    EXPECT_THAT(faces(), ElementsAre(third));
    button->setImage(fourth);
    button->setEnabled(true);
    EXPECT_THAT(faces(), ElementsAre(first));
}

TEST_F(Buttons, ALabelKeepsItsFirstStyle) {
    OButton* button = place(OButton::create(first, second, {}, kSize));
    button->setLabel({""});
    EXPECT_THAT(visibleTexts(), IsEmpty());
    button->setLabel({"One", color::kRed});
    button->setLabel({"Two", color::kBlue});
    button->setLabelText("");
    EXPECT_THAT(visibleTexts(), ElementsAre("Two"));
    EXPECT_EQ(button->getLabel()->getColor(), color::kRed);
}

TEST_F(Buttons, AButtonWithoutItsPictureClicksAndMayDestroyItself) {
    forgetTables();
    const WeakPtr<OScalButon> button =
        Utils::createButton(rootLayer(), PathId::OkButton, kPosition, [&](engine::Node* self) {
            self->removeFromParent();
            engine::drainAutoreleasePool();
            ++clicks;
        });
    step();
    click(kSpot);
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button);
}

TEST_F(Buttons, APanelBlocksOnlyItsRectangleAndAColorLayerEverything) {
    place(OButtonNone::create(kSize));
    rootLayer()->addChild(PanelColor::create({}, {220, 480}));
    EXPECT_FALSE(clicked(kSpot, kSpot));
    EXPECT_TRUE(clicked({230, 210}, {230, 210}));
    rootLayer()->add<OLayerColor>(Color4B{}, Size{1, 1});
    EXPECT_FALSE(clicked({230, 210}, {230, 210}));
}

}  // namespace
}  // namespace kovrane
