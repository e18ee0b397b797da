#include "core/RText.h"
#include "engine/EditBox.h"
#include "model/hosts/TablePopupHost.h"
#include "popups/promotions/OpenBeta.h"
#include "protocol/Ongvit.h"
#include "standin/services/Accounts.h"
#include "standin/services/Invitations.h"
#include "standin/services/Lobby.h"
#include "standin/services/Rewards.h"
#include "tests/journeys/support/TableJourney.h"
#include "ui/LayerPopup.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

constexpr PathId kChatButton{144};
constexpr PathId kRankingButton{145};
constexpr PathId kShopButton{150};
constexpr PathId kEventsButton{142};
constexpr PathId kClosedDiceTile{496};
constexpr PathId kSamTile{485};
constexpr TextId kChatInput{191};

// A popup that a player can meet, and the way to it.
struct Opening {
    const char* name;
    std::function<void(TableJourney&)> beforeLogin = [](TableJourney&) {};
    std::function<void(TableJourney&)> open;
};

class Keys : public TableJourney {
protected:
    static engine::EditBox* box(TextId placeholder) {
        for (engine::EditBox* each : visibleNodes<engine::EditBox>()) {
            if (each->getPlaceHolder() == getText(placeholder)) return each;
        }
        throw std::runtime_error("No edit box says " + getText(placeholder));
    }
    static std::vector<std::string> texts(std::initializer_list<TextId> placeholders) {
        std::vector<std::string> found;
        for (const TextId placeholder : placeholders) found.push_back(box(placeholder)->getText());
        return found;
    }

    static bool showsPopup() {
        return !visibleNodes<LayerPopup>().empty() || !visibleNodes<OPopup>().empty();
    }

    // Escape closes the popup on top, and does nothing else.
    void expectEscapeClosesOnlyThePopup(const Opening& opening) {
        SCOPED_TRACE(opening.name);
        const Screen before = screen();
        ASSERT_TRUE(waitUntil(showsPopup));
        // Until it has come to rest, the back key does nothing.
        wait(1);
        pressEscape();
        wait(1);
        EXPECT_FALSE(showsPopup());
        EXPECT_EQ(screen(), before);
        EXPECT_FALSE(server.received(Command::Logout));
        EXPECT_FALSE(server.received(Command::LeaveRoom));
    }
};

TEST_F(Keys, EscapeInTheHallClosesThePopupOnTopBeforeItLogsOut) {
    const Opening openings[] = {
        {.name = "chat", .open = [](TableJourney& j) { j.tap(kChatButton); }},
        {.name = "daily bonus",
         .beforeLogin = [](TableJourney& j) { j.server.get<standin::Rewards>().offersBonusAtLogin = true; },
         .open = [](TableJourney& j) { j.wait(1); }},
        {.name = "invitation",
         .open =
             [](TableJourney& j) {
                 j.server.get<standin::Invitations>().invite(standin::regular(0),
                                                             *j.lobby().tables(5, 11).at(4));
                 j.settle();
             }},
        {.name = "ranking", .open = [](TableJourney& j) { j.tap(kRankingButton); }},
        {.name = "shop", .open = [](TableJourney& j) { j.tap(kShopButton); }},
        {.name = "events", .open = [](TableJourney& j) { j.tap(kEventsButton); }},
        {.name = "gift code", .open = [](TableJourney& j) { j.tap(PathId::GiftCodeButton); }},
        {.name = "message box",
         .open =
             [](TableJourney& j) {
                 const Vec2 tile = j.boxOf(kSamTile).center();
                 j.dragTo(tile, tile - Vec2{40, 0});
                 j.tap(kClosedDiceTile);
             }},
    };
    for (const Opening& opening : openings) {
        opening.beforeLogin(*this);
        logIn();
        wait(1);
        opening.open(*this);
        expectEscapeClosesOnlyThePopup(opening);
        // With nothing left on top, the back key is the hall's again.
        pressEscape();
        ASSERT_EQ(screen(), Screen::Login) << opening.name;
        server.get<standin::Rewards>().offersBonusAtLogin = false;
        server.clearRequests();
    }
}

// The configuration that asks for it comes before the login.
TEST_F(Keys, EscapeClosesTheImageNoticeAfterTheLogin) {
    server.config().betaNoticeEnabled = true;
    logIn();
    ASSERT_TRUE(waitUntil([] { return !visibleNodes<OpenBeta>().empty(); }));
    expectEscapeClosesOnlyThePopup({.name = "image notice"});
}

TEST_F(Keys, EscapeAtATableClosesItsPopupsAndLeavesTheSeatAlone) {
    const Opening openings[] = {
        {.name = "quick chat", .open = [](TableJourney&) { TablePopupHost::get().openQuickChat(); }},
        {.name = "settings", .open = [](TableJourney&) { TablePopupHost::get().openSettings(); }},
        {.name = "invitation form",
         .open =
             [](TableJourney&) {
                 TablePopupHost::get().openInvitePlay({.name = standin::regular(5).fullName});
             }},
    };
    sitAtFirstTable(GameType::Tlmn);
    for (const Opening& opening : openings) {
        opening.open(*this);
        settle();
        expectEscapeClosesOnlyThePopup(opening);
        EXPECT_FALSE(server.received(Command::StandUp) || server.received(Command::LeaveBoardAsPlayer))
            << opening.name;
    }
}

TEST_F(Keys, TabLeadsFromTheNameToThePasswordAndReturnThereLogsIn) {
    reachLogin();
    click(box(TextId::UserName));
    type(kUserName);
    key(engine::Key::Tab);
    type(kPassword);
    EXPECT_EQ(texts({TextId::UserName, TextId::Password}), (std::vector<std::string>{kUserName, kPassword}));
    key(engine::Key::BackTab);
    EXPECT_TRUE(box(TextId::UserName)->isEditing());
    key(engine::Key::Tab);
    pressKey(engine::Key::Return);
    EXPECT_TRUE(server.received(Command::Login));
    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Hall; }));
}

// While the login waits for its answer, another Return must not send it again.
TEST_F(Keys, ReturnLogsInOnceWhileTheAnswerIsOnItsWay) {
    server.mute(Command::Login);
    reachLogin();
    click(box(TextId::UserName));
    type(kUserName);
    key(engine::Key::Tab);
    type(kPassword);
    pressKey(engine::Key::Return);
    pressKey(engine::Key::Return);
    EXPECT_EQ(server.payloads(Command::Login).size(), 1u);
}

// As in a desktop chat, the box keeps the caret for the next line.
TEST_F(Keys, ReturnSendsWhatTheChatAndTheGiftCodeBoxesHold) {
    logIn();
    tap(kChatButton);
    click(box(kChatInput));
    for (const char* line : {"Xin chào", "Again"}) {
        type(line);
        pressKey(engine::Key::Return);
    }
    EXPECT_EQ(server.payloads(Command::SendChat).size(), 2u);
    EXPECT_EQ(box(kChatInput)->getText(), "");
    EXPECT_TRUE(box(kChatInput)->isEditing());
    // The first takes the caret out of the box, the second closes the chat.
    pressEscape();
    pressEscape();
    wait(1);

    tap(PathId::GiftCodeButton);
    key(engine::Key::Tab);
    type("x");
    pressKey(engine::Key::Return);
    EXPECT_EQ(server.lastPayload(Command::UseGiftCode), standin::Writer().string("x").bytes());
}

// The invitation comes while the player is typing in the chat: what is typed next must not go on into the box
// behind it, and Escape and Return are the invitation's.
TEST_F(Keys, AnInvitationTakesTheKeysFromTheChatBox) {
    logIn();
    tap(kChatButton);
    click(box(kChatInput));
    type("Hel");
    const int invitation =
        server.get<standin::Invitations>().invite(standin::regular(0), *lobby().tables(5, 11).at(4));
    settle();
    type("lo");
    EXPECT_EQ(box(kChatInput)->getText(), "Hel");
    EXPECT_FALSE(box(kChatInput)->isEditing());
    pressEscape();
    EXPECT_EQ(server.lastPayload(Command::AnswerInvitation),
              standin::Writer().byte(2).int32(invitation).bytes());
    EXPECT_TRUE(shows("Hel"));

    // Return accepts the next one.
    server.get<standin::Invitations>().invite(standin::regular(1), *lobby().tables(5, 11).at(4));
    settle();
    pressKey(engine::Key::Return);
    EXPECT_EQ(server.payloads(Command::AnswerInvitation).size(), 2u);
    EXPECT_TRUE(waitUntil([] { return screen() == Screen::Board; }));
}

// A new player may only read the public channels of the hall. What is typed next must not go on into the box
// behind the refusal.
TEST_F(Keys, AMessageBoxTakesTheCaretFromTheBoxThatItCovers) {
    constexpr TextId kEveryone{739};
    accounts().user().privilege = 1;
    logIn();
    Ongvit::getInstance()->showChatWindow();
    tap(kEveryone);
    click(box(kChatInput));
    type("Hello");
    pressKey(engine::Key::Return);
    EXPECT_EQ(message(), getText(TextId::ChatChannelRestricted));
    EXPECT_FALSE(box(kChatInput)->isEditing());
    type("x");
    EXPECT_EQ(box(kChatInput)->getText(), "");
    EXPECT_FALSE(server.received(Command::SendChat));
}

}  // namespace
}  // namespace kovrane
