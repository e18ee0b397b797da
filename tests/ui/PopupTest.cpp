#include "core/OSocket.h"
#include "core/OState.h"
#include "engine/Input.h"
#include "engine/ScrollView.h"
#include "standin/Server.h"
#include "tests/support/CoreTest.h"
#include "tests/support/SettleNetwork.h"
#include "ui/Builders.h"
#include "ui/CurrentPopup.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

struct History : PopupHistory {
    bool goBack() override { return entries > 1 && entries--; }
    void clearHistory() override { entries = 0; }

    int entries = 1;
};

class Popups : public CoreTest {
protected:
    Popups() {
        rootLayer()->add<LayerOption>([this] { ++screenClicks; }, kDesignSize);
    }

    static void tap(PathId id) {
        for (const engine::Shown& sprite : visibleSprites()) {
            if (sprite.name == imagePath(id)) return click(sprite.box.center());
        }
        ADD_FAILURE() << "no button " << getPath(id);
    }
    static std::size_t boxesShown() { return visibleNodes<OPopup>().size(); }

    History& history = PopupHistory::install<History>();
    RefPtr<LayerPopup> popup = make<LayerPopup>();
    int screenClicks = 0;
};

TEST_F(Popups, ABoxPopupIsCentredAndModalForTheWholeScreen) {
    popup->setContentSize({400, 300});
    popup->show(true);
    EXPECT_EQ(popup->getPosition(), Vec2(200, 90));
    click({5, 5});
    EXPECT_EQ(screenClicks, 0);

    popup->show(false);
    click({5, 5});
    EXPECT_EQ(screenClicks, 1);
    EXPECT_EQ(CurrentPopup::get(), popup);
    EXPECT_FALSE(CurrentPopup::tryCloseAndRequest());
}

TEST_F(Popups, ASlideInReplacesTheCurrentPopupButNeverItself) {
    popup->show(true);
    const RefPtr<LayerPopup> next = make<LayerPopup>();
    next->slideOverCurrent(SlideDirection::Rightward);
    EXPECT_EQ(next->getPosition(), Vec2(-800, 0));
    step(0.15f);
    EXPECT_GT(popup->getPositionX(), 0);
    EXPECT_EQ(CurrentPopup::get(), popup);
    step(0.16f);
    EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    EXPECT_THAT(visibleNodes<LayerPopup>(), ElementsAre(next));

    next->show(false);
    next->slide(true);
    EXPECT_EQ(next->getPosition(), Vec2(800, 0));
    step(0.31f);
    EXPECT_EQ(CurrentPopup::get(), next);
    EXPECT_TRUE(CurrentPopup::isShown());
}

TEST_F(Popups, ClosingGoesBackWhileItCanAndIsIgnoredWhileSliding) {
    history.entries = 2;
    popup->slide(true);
    popup->tryCloseAndRequest();
    EXPECT_EQ(history.entries, 2);
    step(0.31f);

    EXPECT_TRUE(CurrentPopup::tryCloseAndRequest());
    EXPECT_EQ(history.entries, 1);
    EXPECT_FALSE(popup->isSliding());

    EXPECT_TRUE(CurrentPopup::tryCloseAndRequest());
    EXPECT_EQ(history.entries, 0);
    EXPECT_EQ(CurrentPopup::get(), nullptr);
    step(0.31f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(popup->getPosition(), Vec2(800, 0));
}

TEST_F(Popups, AScreenSwitchEndsASlide) {
    popup->slide(true);
    rootLayer()->removeAllChildren();
    EXPECT_FALSE(popup->isSliding());
}

TEST_F(Popups, AConfirmationBlocksEverythingAndClosesEvenIfItsHandlerFails) {
    std::vector<std::string> answers;
    const auto ask = [&] {
        OPopup::createConfirm(
            rootLayer(), "Leave?", [&] { answers.push_back("yes"); },
            [&] {
                answers.push_back("no");
                throw std::runtime_error("failed");
            });
    };
    ask();
    click({5, 5});
    tap(PathId::OkButton);
    ask();
    tap(PathId::CancelButton);
    EXPECT_THAT(answers, ElementsAre("yes", "no"));
    EXPECT_EQ(boxesShown(), 0u);
    EXPECT_EQ(screenClicks, 0);
}

// Return agrees, Escape does not, and a Return that is held closes one box, not the one behind it too.
TEST_F(Popups, ReturnClicksTheButtonThatAgreesAndEscapeTheOtherOne) {
    std::vector<std::string> answers;
    const auto answer = [&](std::string said) {
        return OPopup::Handler{[&, said] { answers.push_back(said); }};
    };
    const struct {
        engine::Key key;
        std::function<void()> open;
        std::vector<std::string> answered;
    } cases[] = {
        {engine::Key::Return, [&] { OPopup::createWithCallback(nullptr, "Done", answer("ok")); }, {"ok"}},
        {engine::Key::Escape, [&] { OPopup::createWithCallback(nullptr, "Done", answer("ok")); }, {"ok"}},
        {engine::Key::Return,
         [&] { OPopup::createConfirm(nullptr, "Leave?", answer("yes"), answer("no")); },
         {"yes"}},
        {engine::Key::Escape,
         [&] { OPopup::createConfirm(nullptr, "Leave?", answer("yes"), answer("no")); },
         {"no"}},
        {engine::Key::Return, [] { OPopup::createNotice("News"); }, {}},
    };
    for (const auto& each : cases) {
        answers.clear();
        each.open();
        key(each.key);
        EXPECT_EQ(answers, each.answered);
        EXPECT_EQ(boxesShown(), 0u);
    }

    OPopup::create("First");
    OPopup::create("Second");
    engine::Input::getInstance()->pressKey(engine::Key::Return);
    engine::Input::getInstance()->pressKey(engine::Key::Return);
    EXPECT_EQ(boxesShown(), 1u);
    engine::Input::getInstance()->releaseKey(engine::Key::Return);
    key(engine::Key::Return);
    EXPECT_EQ(boxesShown(), 0u);
    EXPECT_EQ(screenClicks, 0);
}

TEST_F(Popups, ABoxOutlivesItsTargetAndIsFreedOnClosing) {
    const WeakPtr<OPopup> box =
        OPopup::createWithCallback(nullptr, "Done", {engine::Node::create(), [] { FAIL(); }});
    step();
    tap(PathId::OkButton);
    step();
    EXPECT_FALSE(box);
}

TEST_F(Popups, ALongMessageStartsAtItsFirstLineAndLosesNone) {
    EXPECT_EQ(OPopup::create("")->getContentSize(), Size(624, 192));

    // Each word is a little over half a line, so wrapping takes far more lines than the width suggests.
    std::string message;
    for (int word = 0; word < 9; ++word) message += std::string(14, 'W') + ' ';
    message.pop_back();
    const OPopup* box = OPopup::create(message);
    EXPECT_EQ(worldBox(box), Rect(88, 74, 624, 332));
    const engine::Label* label = visibleNodes<engine::Label>().back();
    EXPECT_EQ(label->getStringNumLines(), 9);
    EXPECT_FLOAT_EQ(worldBox(label).getMaxY(), 74 + 96 + 140);
}

TEST_F(Popups, TheSharedBoxExistsOnceAndKeepsItsMessage) {
    const OPopup* box = OPopup::showShared("First");
    EXPECT_EQ(OPopup::showShared("Second"), box);
    EXPECT_EQ(boxesShown(), 1u);
    tap(PathId::OkButton);
    step();
    EXPECT_EQ(boxesShown(), 0u);
    OPopup::showShared("Third");
    EXPECT_THAT(visibleTexts(), ElementsAre("First"));
    tap(PathId::OkButton);
    EXPECT_EQ(boxesShown(), 0u);
}

TEST_F(Popups, OnlyTheSingleNoticeCannotBeClosed) {
    constexpr PathId kNoticeButton{139};
    for (const PathId button : {kNoticeButton, PathId::CloseButton}) {
        OPopup::createNotice("News");
        tap(button);
        EXPECT_EQ(boxesShown(), 0u);
    }
    OPopup::createNoticeSingle("Update");
    tap(kNoticeButton);
    EXPECT_EQ(boxesShown(), 1u);
}

using Spinner = Popups;

TEST_F(Spinner, BlocksForASecondAndThenReportsALostConnection) {
    Loading::showOnScene();
    step(0.5f);
    Loading::showOnScene();
    step(0.9f);
    click({5, 5});
    EXPECT_TRUE(Loading::isShown());
    EXPECT_EQ(screenClicks, 0);
    step(0.2f);
    EXPECT_FALSE(Loading::isShown());
    EXPECT_TRUE(shows(TextId{71}));
}

TEST_F(Spinner, EndsSilentlyWhenHiddenCancelledOrRemovedWithItsParent) {
    const std::function<void()> endings[]{&Loading::hide,
                                          [] {
                                              click({5, 5});
                                          },
                                          [this] { popup->show(false); }};
    for (const auto& end : endings) {
        popup->show(true);
        Loading::showFor(3, popup, kDesignSize, true);
        step(2);
        EXPECT_TRUE(Loading::isShown());
        end();
        EXPECT_FALSE(Loading::isShown());
        step(2);
        EXPECT_EQ(boxesShown(), 0u);
    }
}

TEST_F(Spinner, TurnsUntilTheConnectionIsBack) {
    Loading::showReconnecting();
    step(11);
    standin::Server server;
    OState::getInstance()->setServer(*parseServerAddress(server.address()));
    OSocket::getInstance()->connect();
    ASSERT_TRUE(settleNetwork(server));
    ASSERT_TRUE(OSocket::getInstance()->isConnected());
    step(0.9f);
    EXPECT_TRUE(Loading::isShown());
    step(0.2f);
    EXPECT_FALSE(Loading::isShown());

    Loading::showOnScene();
    step(1.1f);
    EXPECT_EQ(boxesShown(), 0u);
}

}  // namespace
}  // namespace kovrane
