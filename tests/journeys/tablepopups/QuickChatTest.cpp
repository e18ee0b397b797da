#include "model/OPlayerInfo.h"
#include "standin/table/Table.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {
namespace {

constexpr PathId kQuickChatButton{196};
constexpr PathId kEmotionsTab{116};
constexpr PathId kSendButton{125};
constexpr TextId kTypeAMessage{191};

class QuickChatJourney : public TableJourney {
protected:
    QuickChatJourney() {
        enterTable(arrangeTable(GameType::Tlmn, 1, {2, 3}));
        tap(kQuickChatButton);
    }
    static bool isOpen() { return shows(kSendButton); }
};

TEST_F(QuickChatJourney, APhraseAndAnEmotionAppearAtTheSeat) {
    snapshot("quick-chat");
    tap("Good luck!");
    EXPECT_EQ(server.lastPayload(Command::SendChat), Writer().byte(6).string("Good luck!").bytes());
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(shows("Good"));

    tap(kQuickChatButton);
    tap(kEmotionsTab);
    snapshot("quick-chat-emotions");
    const PathId last = PathId::FirstEmotion + 19;
    tap(last);
    EXPECT_EQ(server.lastPayload(Command::SendEmotion), Bytes{19});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(count(last), 1u);
    snapshot("quick-chat-sent");
}

TEST_F(QuickChatJourney, SendsATypedLineByButtonOrReturnButNoEmptyOne) {
    tap(kSendButton);
    fillIn(kTypeAMessage, "one");
    tap(kSendButton);
    EXPECT_FALSE(isOpen());

    tap(kQuickChatButton);
    fillIn(kTypeAMessage, "two");
    tap("two");
    pressKey(engine::Key::Return);
    EXPECT_FALSE(isOpen());
    const std::vector<Bytes> sent{Writer().byte(6).string("one"), Writer().byte(6).string("two")};
    EXPECT_EQ(server.payloads(Command::SendChat), sent);
}

TEST_F(QuickChatJourney, ClosesWithoutSendingAlsoForABlockedUser) {
    tap(PathId::CloseButton);
    EXPECT_FALSE(isOpen());

    OPlayerInfo::getInstance()->chatBlock = OPlayerInfo::kChatBlocked;
    tap(kQuickChatButton);
    tap("Good luck!");
    EXPECT_TRUE(shows(TextId::ChatBlocked));
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(server.received(Command::SendChat));
}

}  // namespace

}  // namespace kovrane
