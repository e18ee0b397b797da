#include "engine/Label.h"
#include "scenes/GameHosts.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

constexpr PathId kDiceButton{399};

struct DicePopup : DicePopupHost {
    void showIn(engine::Node&) override { ++openings; }
    int getSecondsLeft() override { return secondsLeft; }
    void onSecondTick() override { ++ticks; }

    int openings = 0;
    int secondsLeft = -1;
    int ticks = 0;
};

class FloatingButton : public Journey {
protected:
    FloatingButton() { server.config().taiNoXiuEnabled = true; }

    DicePopup& popup = DicePopupHost::install<DicePopup>();
};

TEST_F(FloatingButton, ShowsOnlyPastTheLoginAndOnlyWhenSwitchedOn) {
    logIn();
    EXPECT_TRUE(shows(kDiceButton));
    EXPECT_EQ(popup.openings, 1);
    snapshot("hall-dice-button");
    pressEscape();
    EXPECT_FALSE(shows(kDiceButton));

    server.config().taiNoXiuEnabled = false;
    restart();
    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Hall; }));
    EXPECT_FALSE(shows(kDiceButton));
}

TEST_F(FloatingButton, ATapOpensThePopupButADragOnlyMovesTheButtonWithinTheScreen) {
    logIn();
    popup.openings = 0;
    const auto dragBy = [this](Vec2 way) {
        dragTo(boxOf(kDiceButton).center(), boxOf(kDiceButton).center() + way);
    };

    dragBy({-16, 0});
    EXPECT_EQ(boxOf(kDiceButton).center(), (Vec2{715, 240}));
    EXPECT_EQ(popup.openings, 0);
    dragBy({-15, 0});
    EXPECT_EQ(popup.openings, 1);
    dragBy({-700, -240});
    EXPECT_EQ(boxOf(kDiceButton).origin, (Vec2{0, 0}));
}

TEST_F(FloatingButton, ShowsAndDrivesThePopupsCountdown) {
    logIn();
    popup.ticks = 0;
    for (const auto& [seconds, text] : {std::pair{75, "01:00"}, {9, "00:09"}, {-1, "00:00"}}) {
        popup.secondsLeft = seconds;
        wait(1);
        EXPECT_TRUE(shows(text)) << seconds;
    }
    EXPECT_EQ(popup.ticks, 3);

    wait(0.1f);
    const engine::Node* label = Sight("00:00").find().back().node;
    const Color3B before = label->getColor();
    wait(0.1f);
    EXPECT_NE(label->getColor(), before);
}

}  // namespace
}  // namespace kovrane
