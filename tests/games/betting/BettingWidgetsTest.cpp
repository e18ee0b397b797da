#include "engine/Sprite.h"
#include "games/betting/BetSlider.h"
#include "games/betting/ChipStacks.h"
#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using BettingWidgets = CoreTest;

TEST_F(BettingWidgets, SliderFollowsADragButOnlyJumpsToATapOnTheTrack) {
    auto* slider = scene()->add<BetSlider>();
    slider->setPosition({300, 0});
    slider->setRange({100, 1000});

    drag({415, 45}, {530, 45});
    EXPECT_EQ(slider->getValue(), 550);
    EXPECT_TRUE(showsText("550"));
    // The bubble has followed, and drags the knob as well.
    drag({430, 100}, {700, 300});
    EXPECT_EQ(slider->getValue(), 1000);
}

// A tap on the track at the middle gives 550. Then a drag from where the bubble first stood moves the knob
// only when the bubble stayed there.
TEST_F(BettingWidgets, TapOnTheTrackTakesTheBubbleAlongOnlyWhereTheSliderSaysSo) {
    struct Case {
        BetSlider::TrackTap trackTap;
        int afterDragFromTheOldBubble;
    };
    for (const auto [trackTap, afterDrag] :
         {Case{BetSlider::TrackTap::MovesBubble, 550}, Case{BetSlider::TrackTap::LeavesBubble, 1000}}) {
        auto* slider = scene()->add<BetSlider>(trackTap);
        slider->setPosition({300, 0});
        slider->setRange({100, 1000});

        click({415, 5});
        EXPECT_EQ(slider->getValue(), 550);
        drag({310, 100}, {700, 300});
        EXPECT_EQ(slider->getValue(), afterDrag);
        slider->removeFromParent();
    }
}

TEST_F(BettingWidgets, ANewRangeLetsGoOfAKnobThatWasHiddenWhileHeld) {
    auto* slider = scene()->add<BetSlider>();
    slider->setPosition({300, 0});
    press({300, 45});
    slider->setVisible(false);
    release({400, 45});

    slider->setRange({100, 1000});
    slider->setVisible(true);
    EXPECT_TRUE(shows(PathId{210}));
    drag({400, 300}, {500, 300});
    EXPECT_EQ(slider->getValue(), 100);
}

TEST_F(BettingWidgets, PotFillsItsColumnsFromTheFrontAndDrawsTheFrontLast) {
    auto* pot = scene()->add<PotBet>();
    pot->setPosition({300, 200});
    pot->showChips(5);
    pot->showChips(999'999'999);

    const auto chips = visibleNodes<engine::Sprite>();
    ASSERT_EQ(chips.size(), 27U);
    EXPECT_EQ(chips[12]->getPosition(), Vec2(18, 15 + 36));
    EXPECT_EQ(chips[13]->getPosition(), Vec2(0, 15));
    EXPECT_EQ(chips[26]->getPosition(), Vec2(9, 18));

    pot->showChips(0);
    EXPECT_THAT(visibleSprites(), testing::IsEmpty());
    EXPECT_EQ(visibleLabels().size(), 1U);
}

}  // namespace
}  // namespace kovrane
