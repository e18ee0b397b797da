#include "core/Hooks.h"
#include "core/OState.h"
#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

class CountingNode : public Node {
public:
    void update(float) override { ++frames; }

    int frames = 0;
};

struct FakeScreens : ScreenHooks {
    Node* prepareScreen(Screen screen) override {
        RefPtr<CountingNode>& node = nodes[screen];
        if (!node) node = make<CountingNode>();
        node->scheduleUpdate();
        return node.get();
    }
    bool closeCurrentPopup() override { return std::exchange(hasPopup, false); }
    void setAutoLoginPending() override { autoLoginPending = true; }

    std::map<Screen, RefPtr<CountingNode>> nodes;
    bool hasPopup = false;
    bool autoLoginPending = false;
};

struct FakeOverlays : OverlayHooks {
    void hideSpinner() override { spinnerShown = false; }
    void setFunctionButtonVisible(bool visible) override { buttonShown = visible; }

    bool spinnerShown = true;
    bool buttonShown = false;
};

class Switching : public CoreTest {
protected:
    static bool hasEnded() { return engine::Director::getInstance()->hasEnded(); }

    Stage& stage = *Stage::getInstance();
    FakeScreens& screens = ScreenHooks::install<FakeScreens>();
    FakeOverlays& overlays = OverlayHooks::install<FakeOverlays>();
};

TEST_F(Switching, AScreenReplacesTheLastOneAndItsPopupsButNothingInTheScene) {
    stage.showHall();
    const RefPtr<Node> popup = rootLayer()->add<Node>();
    const RefPtr<Node> lasting = stage.getScene()->add<Node>();
    overlays.spinnerShown = true;

    stage.showRoom();
    EXPECT_EQ(stage.getScreen(), Screen::Room);
    EXPECT_EQ(rootLayer()->getChildrenCount(), 1);
    EXPECT_TRUE(screens.nodes[Screen::Room]->isRunning());
    EXPECT_TRUE(lasting->isRunning());
    EXPECT_FALSE(overlays.spinnerShown);
}

TEST_F(Switching, ATableThatFollowsAnotherKeepsItsSchedules) {
    stage.showBoard();
    const RefPtr<Node> popup = rootLayer()->add<Node>();
    stage.showBoard();
    step();
    EXPECT_EQ(screens.nodes[Screen::Board]->frames, 1);
    EXPECT_FALSE(popup->isRunning());
}

TEST_F(Switching, TheFloatingButtonNeedsALoginAndItsSwitch) {
    stage.showHall();
    EXPECT_TRUE(overlays.buttonShown);
    stage.showLogin();
    EXPECT_FALSE(overlays.buttonShown);
    OState::getInstance()->taiNoXiuEnabled = false;
    stage.showHall();
    EXPECT_FALSE(overlays.buttonShown);
}

TEST_F(Switching, OnlyAUserWhoLostTheConnectionIsLoggedInAgainByTheLoginScreen) {
    stage.showLoadingScreen();
    stage.showLogin();
    const RefPtr<Node> popup = rootLayer()->add<Node>();
    stage.showLogin();
    EXPECT_TRUE(popup->isRunning());
    EXPECT_FALSE(screens.autoLoginPending);

    stage.showHall();
    stage.showLogin();
    EXPECT_TRUE(screens.autoLoginPending);
}

TEST_F(Switching, TheBackKeyTakesOneStepBack) {
    stage.addPersistentNodes();
    stage.addPersistentNodes();
    stage.showLogin();

    stage.showBoard();
    key(engine::Key::Escape);
    stage.showRoom();
    screens.hasPopup = true;
    key(engine::Key::Escape);
    EXPECT_THAT(takeSent(), IsEmpty());

    key(engine::Key::Escape);
    stage.showHall();
    key(engine::Key::Escape);
    EXPECT_THAT(takeSent(), ElementsAre(request(Command::LeaveRoom), request(Command::Logout)));
    EXPECT_FALSE(hasEnded());

    stage.showLogin();
    key(engine::Key::Escape);
    EXPECT_TRUE(hasEnded());
}

}  // namespace
}  // namespace kovrane
