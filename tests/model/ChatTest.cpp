#include "model/OChat.h"
#include "tests/support/UserTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatTest : public UserTest {
protected:
    static constexpr int kBob = 8;
    static constexpr int kCat = 9;

    ChatTest() { logIn(); }

    static OChat& chat() { return *OChat::getInstance(); }

    static void hear(int kind, const std::string& text, int senderId = kBob) {
        receive(Command::ChatMessage, Byte{kind}, text, Int32{0}, Int32{senderId}, "Sender");
    }

    static void whisper(int senderId, int recipientId, const std::string& text) {
        receive(Command::ChatMessage, Byte{9}, text, Int32{0}, Int32{senderId}, "Sender", Int32{recipientId},
                "3", Int32{0});
    }

    static std::string shownIn(int channel) {
        chat().currentChannel = static_cast<ChatChannel>(channel);
        std::string texts;
        for (const OPlayerChat& line : chat().getVisibleMessages()) texts += line.text;
        return texts;
    }

    static Request opened(int partnerId) {
        return request(Command::PrivateChatControl, Byte{1}, Int32{partnerId});
    }
};

TEST_F(ChatTest, AChannelShowsTheWiderOnesUntilTheirPlaceIsLeft) {
    chat().currentChannel = ChatChannel::Table;
    for (int kind = 0; kind <= 7; ++kind) hear(kind, std::to_string(kind));
    EXPECT_THAT(calls, ElementsAre("line 1", "line 2", "line 3", "line 4", "line 6"));
    EXPECT_EQ(chat().countUnread(), 6) << "kinds 0 and 7 have no channel in which they could be read";
    EXPECT_EQ(shownIn(1), "1");
    EXPECT_EQ(shownIn(5), "12345");
    EXPECT_EQ(shownIn(9), "");
    EXPECT_EQ(shownIn(6), "12346");

    chat().clearCurrentChannel();
    EXPECT_EQ(shownIn(6), "1234");
    chat().clearChannels4To6();
    EXPECT_EQ(shownIn(5), "123");
    chat().clearChannels2To6ForHall();
    EXPECT_EQ(shownIn(5), "1");
}

TEST_F(ChatTest, OffersTheChannelsOfThePlace) {
    const auto names = [] {
        std::string joined;
        for (const ChatMode& channel : chat().getChannels()) joined += channel.name;
        return joined;
    };
    EXPECT_EQ(names(), "[739]");
    sitAtTable();
    EXPECT_EQ(names(), "[17]4[742][15][808][739]");
    Stage::getInstance()->showRoom();
    EXPECT_EQ(names(), "[743][742][15][808][739]");
}

TEST_F(ChatTest, SeatedPlayersSpeakInBubblesAndOnlyOthersCountAsUnread) {
    sitAtTable();
    hear(6, "mine", kOwnId);
    hear(6, "a viewer's");
    hear(1, "far away");
    EXPECT_THAT(calls, ElementsAre("line mine", "bubble mine", "line a viewer's", "line far away"));
    EXPECT_EQ(chat().countUnread(), 2);
    chat().getChannels().front().markRead();
    EXPECT_EQ(chat().countUnread(), 1);
}

TEST_F(ChatTest, PrivateLinesGoToTheirPartnersConversation) {
    whisper(kOwnId, kBob, "an echo without a conversation");
    whisper(kBob, kOwnId, "a");
    whisper(kCat, kOwnId, "b");
    whisper(kOwnId, kBob, "c");
    EXPECT_EQ(chat().currentChannel, ChatChannel::Everyone);
    EXPECT_EQ(chat().countPrivateUnread(), 2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(shownIn(9), "ac");

    // Opening a listed partner again must reach the conversation that receives the lines.
    lobby().showPrivateChat({kCat, "Cat"});
    isChatShown = true;
    whisper(kCat, kOwnId, "d");
    whisper(kBob, kOwnId, "e");
    hear(1, "public");
    EXPECT_EQ(shownIn(9), "bd");
    EXPECT_THAT(calls, ElementsAre("chat", "line d", "line public")) << "lines for everyone reach every view";
    EXPECT_THAT(sent(), ElementsAre(opened(kCat)));
    EXPECT_EQ(chat().countPrivateUnread(), 3);
}

TEST_F(ChatTest, TheHistoryFillsTheContactsConversationWhateverCountItClaims) {
    const auto entry = [](bool own, const char* text, bool unread) {
        return fields(Int32{kBob}, "Bob", "3", Int32{0}, Byte{own}, text, "12:00", Byte{unread});
    };
    receive(Command::PrivateChatMessage, Int32{2'000'000'000}, entry(true, "a", false),
            entry(false, "b", true));
    state().pendingChatUserId = kBob;
    chat().openPendingPrivateChat();

    ASSERT_EQ(chat().conversations.size(), 1u);
    const std::vector<OPlayerChat> lines = chat().getVisibleMessages();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::tie(lines[0].senderName, lines[1].senderName), std::tuple("Ann Lee", "Bob"));
    EXPECT_EQ(chat().countPrivateUnread(), 1);
    EXPECT_THAT(sent(), ElementsAre(opened(kBob)));
    EXPECT_THAT(calls, ElementsAre("chat"));
}

TEST_F(ChatTest, SendsOnlyWhereTheUserMayWrite) {
    const struct {
        int privilege, chatBlock, channel;
        std::vector<std::string> refusal;
    } cases[]{{1, 0, 5, {}},        {1, 3, 6, {}}, {1, 0, 1, {"[711]"}},
              {1, 2, 6, {"[710]"}}, {2, 2, 1, {}}, {2, 0, 10, {"[712]"}}};
    for (const auto& [privilege, chatBlock, channel, refusal] : cases) {
        user().privilege = privilege;
        user().chatBlock = chatBlock;
        chat().sendMessage(static_cast<ChatChannel>(channel), "hi");
        EXPECT_EQ(takeBoxes(), refusal);
        EXPECT_EQ(takeSent(), std::vector(refusal.empty(), request(Command::SendChat, Byte{channel}, "hi")));
    }

    chat().addPrivateChat({kBob, "Bob"}, true);
    chat().sendToCurrentChannel("hi");
    chat().removePrivateChat(kBob);
    chat().sendToCurrentChannel("anyone?");
    EXPECT_THAT(sent(), ElementsAre(request(Command::SendChat, Byte{9}, "hi", Int32{kBob})));
}

}  // namespace
}  // namespace kovrane
