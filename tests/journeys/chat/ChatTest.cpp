#include <sstream>

#include "core/RText.h"
#include "engine/Label.h"
#include "model/OChat.h"
#include "protocol/Ongvit.h"
#include "standin/services/Accounts.h"
#include "standin/services/Chats.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

using standin::Bytes;
using standin::Channel;
using standin::regular;
using standin::Writer;

constexpr PathId kHallChatButton{144};
constexpr PathId kChatWindow{54};
constexpr PathId kRowBadge{6};
constexpr PathId kChannelIcon{293};
constexpr PathId kEndConversation{104};
constexpr PathId kSendButton{125};
constexpr TextId kInput{191};
constexpr TextId kEveryone{739};
constexpr TextId kLobby{743};
constexpr Rect kMessageView{82, 105, 639, 272};

class ChatJourney : public Journey {
protected:
    ChatJourney() { chats().isLively = false; }

    standin::Chats& chats() { return server.get<standin::Chats>(); }

    void hear(Channel channel, const standin::Player& sender, const std::string& text) {
        chats().say(channel, sender, text);
        settle();
    }

    static void openChat() { Ongvit::getInstance()->showChatWindow(); }
    void goBack() { tap(PathId::CloseButton); }

    void write(std::string_view text) {
        fillIn({300, 73}, text);
        tap(kSendButton);
    }

    static bool isInView(const Sight& sight) { return kMessageView.containsPoint(boxOf(sight).center()); }
    static Bytes control(int action, int partnerId) { return Writer().byte(action).int32(partnerId); }
};

TEST_F(ChatJourney, AnswersAStrangerAndEndsTheConversation) {
    const standin::Player stranger = regular(3);
    logIn();
    const std::size_t hallBadges = count(PathId::UnreadBadge);
    hear(Channel::Private, stranger, "Psst");
    EXPECT_EQ(count(PathId::UnreadBadge), hallBadges + 1);
    openChat();
    EXPECT_TRUE(shows(kRowBadge));

    tap(stranger.fullName);
    EXPECT_EQ(server.lastPayload(Command::PrivateChatControl), control(1, stranger.id));
    EXPECT_TRUE(shows("Psst"));
    EXPECT_FALSE(shows(kRowBadge));
    EXPECT_EQ(count(PathId::UnreadBadge), hallBadges);

    // The second byte of this letter is also the marker of the first emoticon.
    write("À bientôt :)");
    EXPECT_EQ(server.lastPayload(Command::SendChat),
              Writer().byte(9).string("À bientôt :)").int32(stranger.id).bytes());
    EXPECT_EQ(count("À bientôt"), 1);
    EXPECT_EQ(count(PathId::Emoticons), 1);
    hear(Channel::Everyone, regular(0), "Public");
    EXPECT_TRUE(shows("Public")) << "a line for everyone reaches an open conversation too";

    goBack();
    tap(kEndConversation);
    EXPECT_EQ(server.lastPayload(Command::PrivateChatControl), control(2, stranger.id));
    EXPECT_FALSE(shows(kEndConversation));
    EXPECT_TRUE(OChat::getInstance()->conversations.empty());
}

TEST_F(ChatJourney, TheHallsButtonReachesSupportWhoAnswers) {
    chats().isLively = true;
    logIn();
    wait(1);
    for (int visit = 1; visit <= 2; ++visit) {
        tap(kHallChatButton);
        const std::size_t lines = count("Support: ");
        write("Hello?");
        wait(standin::Chats::kAnswerSeconds + 1);
        EXPECT_EQ(count("Hello?"), visit);
        EXPECT_EQ(count("Support: "), lines + 1);
        snapshot("chat-support");
        goBack();
        EXPECT_FALSE(shows(kChatWindow));
    }
    EXPECT_EQ(OChat::getInstance()->countPrivateUnread() + OChat::getInstance()->countUnread(), 0);
}

TEST_F(ChatJourney, TheChannelsFollowTheScreenAndLockWhatMayOnlyBeRead) {
    accounts().user().privilege = 1;
    logIn();
    openChat();
    EXPECT_EQ(count(kChannelIcon), 1);
    tap(kEveryone);
    write("");
    EXPECT_EQ(message(), "");
    write("Hello");
    EXPECT_EQ(message(), getText(TextId::ChatChannelRestricted));
    EXPECT_FALSE(server.received(Command::SendChat));
    confirmMessage();
    goBack();

    enterRoom(GameType::Sam);
    const std::size_t tableLocks = count(PathId::Lock);
    openChat();
    EXPECT_EQ(count(kChannelIcon), 5);
    EXPECT_EQ(count(PathId::Lock), tableLocks + 4);
    tap(kLobby);
    write("Hello");
    EXPECT_EQ(server.lastPayload(Command::SendChat), Writer().byte(5).string("Hello").bytes());

    hear(Channel::Lobby, regular(0), "Read at once");
    hear(Channel::Room, regular(0), "Counted");
    EXPECT_TRUE(shows("Read at once") && shows("Counted"));
    EXPECT_EQ(count(kRowBadge), 1);
    goBack();
    goBack();
    hear(Channel::Lobby, regular(0), "Missed");
    openChat();
    EXPECT_EQ(count(kRowBadge), 2);
}

// The popup is built when it is first opened, yet it opens as one that followed every change of place: each
// change chooses the current channel again, which reads its lines, and opening alone reads none.
TEST_F(ChatJourney, OpensAsIfItHadFollowedEveryChangeOfPlace) {
    std::vector<std::vector<std::string>> seen;
    for (const bool openedInTheHall : {true, false}) {
        SCOPED_TRACE(openedInTheHall);
        if (seen.empty()) {
            logIn();
        } else {
            restart();
            ASSERT_TRUE(waitUntil([] { return screen() == Screen::Hall; }));
        }
        hear(Channel::Everyone, regular(0), "Before");
        if (openedInTheHall) {
            openChat();
            goBack();
        }
        EXPECT_EQ(OChat::getInstance()->countUnread(), 1) << "opening the popup read nothing";
        enterRoom(GameType::Sam);
        EXPECT_EQ(OChat::getInstance()->countUnread(), 0);
        hear(Channel::Everyone, regular(0), "After");
        hear(Channel::Private, regular(1), "Psst");
        EXPECT_EQ(OChat::getInstance()->countUnread(), 1);
        openChat();

        std::vector<std::string>& shown = seen.emplace_back();
        shown.push_back(std::to_string(OChat::getInstance()->countUnread()) + " unread");
        for (const auto& sights : {visibleLabels(), visibleSprites()}) {
            for (const engine::Shown& sight : sights) {
                std::ostringstream line;
                line << sight.name << ' ' << sight.box.origin.x << ',' << sight.box.origin.y << ' '
                     << sight.box.size.width << 'x' << sight.box.size.height;
                shown.push_back(line.str());
            }
        }
    }
    EXPECT_EQ(seen.front(), seen.back());
}

TEST_F(ChatJourney, ShowsTheNewestLinesOfALongTalkAndAllOfAShortOne) {
    logIn();
    for (int line = 1; line <= 20; ++line)
        chats().say(Channel::Everyone, regular(0), "Line " + std::to_string(line) + ".");
    hear(Channel::Private, regular(1), "Only this");
    openChat();
    tap(kEveryone);
    EXPECT_TRUE(isInView("Line 20."));
    dragTo({400, 370}, {400, 110});
    dragTo({400, 370}, {400, 110});
    EXPECT_TRUE(isInView("Line 1."));
    turnWheel({400, 240}, -20);
    EXPECT_TRUE(isInView("Line 20."));

    goBack();
    tap(regular(1).fullName);
    EXPECT_TRUE(isInView("Only this"));
}

TEST_F(ChatJourney, WrapsLongLinesAndKeepsTheNameApartFromTheText) {
    standin::Player sender = regular(0);
    sender.fullName = "Đặng  :)  Văn";
    std::string longWord;
    for (int letter = 0; letter < 70; ++letter) longWord += "ẫ";
    logIn();
    openChat();
    tap(kEveryone);
    hear(Channel::Everyone, sender,
         "Trăm năm trong cõi người ta, chữ tài chữ mệnh khéo là ghét nhau :D Trải qua một cuộc bể dâu <3 "
         "những điều trông thấy mà đau đớn lòng :((\r\nHết (y)");
    hear(Channel::Everyone, regular(1), longWord);
    hear(Channel::Everyone, accounts().user(), "");
    snapshot("chat-lines");

    EXPECT_TRUE(shows(sender.fullName + ": ") && shows("Trăm năm"));
    EXPECT_EQ(count(PathId::Emoticons), 4);
    EXPECT_EQ(boxOf("Hết").origin.x, kMessageView.origin.x);
    EXPECT_LT(boxOf("ẫ").origin.y, boxOf("Clara: ").origin.y);
    std::string shownWord;
    for (const engine::Label* label : visibleNodes<engine::Label>()) {
        if (label->getString().starts_with("ẫ")) shownWord += label->getString();
    }
    EXPECT_EQ(shownWord, longWord + " ");
    for (const char* part : {"Trăm", "ẫẫ"}) {
        for (const engine::Shown& shown : Sight(part).find())
            EXPECT_LE(shown.box.getMaxX(), kMessageView.getMaxX());
    }
}

TEST_F(ChatJourney, EmojiAndOtherScriptsGoAsTypedAndEmoticonCodesStillBecomePictures) {
    const standin::Player stranger = regular(0);
    logIn();
    hear(Channel::Private, stranger, "中文 ภาษาไทย 👍 (y)");
    openChat();
    tap(stranger.fullName);
    write("Xin chào 😀 :)");
    snapshot("chat-emoji");

    EXPECT_EQ(server.lastPayload(Command::SendChat),
              Writer().byte(9).string("Xin chào 😀 :)").int32(stranger.id).bytes());
    EXPECT_TRUE(shows("中文 ภาษาไทย 👍"));
    EXPECT_TRUE(shows("Xin chào 😀"));
    // The emoji's last bytes have the values of emoticon markers, but only the two codes become pictures.
    EXPECT_EQ(count(PathId::Emoticons), 2);
}

TEST_F(ChatJourney, ListsConversationsNewestFirstWithTheirUnreadHistory) {
    enterRoom(GameType::Sam);
    Writer history;
    history.int32(7);
    for (int n = 0; n < 7; ++n) {
        const std::string name = n == 5 ? "Nguyễn Thị Phương Thảo Uyên" : regular(n).fullName;
        history.int32(regular(n).id).string(name).number(n).int32(0).byte(0).string("Hi").string("").byte(1);
    }
    server.push(Command::PrivateChatMessage, history);
    hear(Channel::Room, regular(0), "Hello");
    openChat();
    EXPECT_EQ(OChat::getInstance()->countPrivateUnread(), 7);
    EXPECT_GE(count(kRowBadge), 6);

    tapAt({200, 333});
    EXPECT_EQ(server.lastPayload(Command::PrivateChatControl), control(1, regular(6).id));
    goBack();
    goBack();
    hear(Channel::Private, regular(6), "Still there?");
    openChat();
    snapshot("chat-lists");
    tap(kEndConversation);
    tapAt({200, 333});
    EXPECT_EQ(server.lastPayload(Command::PrivateChatControl), control(1, regular(5).id));
}

TEST_F(ChatJourney, TheNextUserFindsNothingOfTheLastOnesTalk) {
    logIn();
    hear(Channel::Private, regular(3), "Secret");
    openChat();
    tap(regular(3).fullName);
    // Like the close buttons on show: the first leaves the conversation, the second closes the chat, and only
    // the third logs out.
    for (int press = 0; press < 3; ++press) pressEscape();
    logIn("juniper");
    openChat();
    EXPECT_FALSE(shows("Secret") || shows(regular(3).fullName) || shows(kInput));
}

}  // namespace
}  // namespace kovrane
