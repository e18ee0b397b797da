#include "tests/support/UserTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class UserMessagesTest : public UserTest {
protected:
    UserMessagesTest() { logIn(); }
};

TEST_F(UserMessagesTest, StoresBalancesOnlyFromAWholeMessage) {
    const struct {
        BoxCase message;
        std::pair<int, int> balances;
    } cases[]{
        {{Command::PlayerMoneyNotice, fields(Byte{0}, "Bob", Int32{2000}, Int32{3000}, Int32{kOwnId}),
          "[655]Bob[656]2.000[657]3.000[11]"},
         {3000, 50}},
        {{Command::PlayerMoneyNotice, fields(Byte{1}, "Bob", Int32{0}, Int32{4000}, Int32{kOwnId}),
          "[658]Bob[659]4.000[11]"},
         {4000, 50}},
        {{Command::PlayerMoneyNotice, fields(Byte{0}, "Bob", Int32{1}, Int32{1}, Int32{8}), ""}, {4000, 50}},
        {{Command::UserStatistics, fields(Int32{11}, Int32{12}, Int32{0}, Int32{0}, gameStats()), ""},
         {11, 12}},
        {{Command::TransferMoneyResult, fields(Byte{11}, "Done", Int32{22}, Int32{21}, Int32{1}, Int32{9}),
          "Done"},
         {21, 22}},
        {{Command::CardPaymentResult, fields(Byte{1}, Byte{2}, Int32{0}, Int32{5000}, Int32{5021}),
          "[545]5.000 [33]. [552]: 5.021 [33]."},
         {5021, 22}},
        {{Command::CardPaymentResult, fields(Byte{1}, Byte{6}, Int32{0}, Int32{1}, Int32{1}), ""},
         {5021, 22}},
        {{Command::CardPaymentResult, fields(Byte{1}, Byte{100}, zeros(8), Int32{31}, "Thanks"), "Thanks"},
         {31, 22}},
        {{Command::GiftCodeResult, fields(Byte{0}, Int32{2}, Int32{1}, Int32{42}, Int32{41}),
          "[60]2 [34][61]1 [33]"},
         {41, 42}},
        {{Command::GiftCodeResult, fields(Byte{0}, Int32{2}, Int32{0}, Int32{44}, Int32{41}), "[60]2 [34]"},
         {41, 44}},
        {{Command::GiftCodeResult, fields(Byte{0}, zeros(8), Int32{52}, Int32{51}), ""}, {51, 52}},
    };
    for (const auto& [message, expected] : cases) {
        const std::pair<int, int> before = balances();
        receiveCutShort(message.command, message.payload);
        EXPECT_EQ(balances(), before) << message.box;
        EXPECT_THAT(takeBoxes(), IsEmpty());
        expectBoxes({message});
        EXPECT_EQ(balances(), expected) << message.box;
    }
    EXPECT_EQ(user().safeMoney, 9);
}

TEST_F(UserMessagesTest, TheSeatShowsTheBalanceThatItsTablePlaysFor) {
    const OPlayer& seat = sitAtTable(1);
    receive(Command::GiftCodeResult, Byte{0}, zeros(8), Int32{60}, Int32{2000});
    EXPECT_EQ(seat.money, 60);
}

TEST_F(UserMessagesTest, WordsItsNotices) {
    expectBoxes({
        {Command::PlayerMoneyNotice, fields(Byte{2}, Byte{0}, "Bob", Int32{1500}), "[645]1.500[646]Bob"},
        {Command::PlayerMoneyNotice, fields(Byte{2}, Byte{5}, "Bob", Int32{1500}), "[647]1.500[648]Bob"},
        {Command::PlayerMoneyNotice, fields(Byte{3}, Byte{0}, "Bob", Int32{0}), "[649]Bob[650]"},
        {Command::PlayerMoneyNotice, fields(Byte{3}, Byte{1}, "Bob", Int32{0}), "[651]Bob[652]"},
        {Command::CardPaymentResult, fields(Byte{0}, ""), "[542]"},
        {Command::CardPaymentResult, fields(Byte{0}, "Used"), "Used"},
        {Command::GiftCodeResult, fields(Byte{1}, "Used"), "[62]Used[63]"},
        {Command::Request12Result, fields("Bob"), "Bob[180]"},
        {Command::ChangeAvatarResult, fields("12"), "[689]"},
        {Command::ChatState, fields(Byte{2}), "[540]"},
        {Command::ChatState, fields(Byte{9}), ""},
    });
    EXPECT_EQ(user().avatarId, 12);
    EXPECT_EQ(user().chatBlock, 2);
}

TEST_F(UserMessagesTest, TakesASavedProfileWholeOrNotAtAll) {
    const auto profile = [](const char* givenName, const char* surname) {
        return fields(Byte{1}, givenName, surname, Byte{0}, "2000-1-1", Byte{0}, Byte{0}, "777");
    };
    receiveCutShort(Command::ProfileInfo, profile("Mai", "Tran"));
    EXPECT_EQ(user().givenName, "Ann");
    takeBoxes();
    takeCalls();

    expectBoxes({{Command::ProfileInfo, profile("Ten", "Ho"), "[662]"}});
    EXPECT_EQ(std::tie(user().fullName, user().phone), std::tuple("Ann Lee", "777"));
    expectBoxes(
        {{Command::ProfileInfo, profile("Mai", "Ho"), "[662]"}, {Command::ProfileInfo, zeros(1), "[663]"}});
    EXPECT_EQ(user().fullName, "Ho Mai");
    EXPECT_THAT(calls, ElementsAre("profile result", "profile result", "profile result"));
}

TEST_F(UserMessagesTest, SendsFormsInTheServersOrder) {
    user().requestUpdateProfile(user());
    user().requestMoneyTransfer(OPlayerInfo::SafeTransfer::Deposit, 500);
    user().requestWithdraw({{1, "Bank"}, "name", "mail", "account", "number", "phone", 900});
    user().requestChangeAvatar(100000001);
    EXPECT_THAT(sent(), ElementsAre(request(Command::UpdateProfile, "Ann", "Lee", Byte{1}, "1990-2-1",
                                            zeros(2), "555"),
                                    request(Command::TransferMoney, Byte{11}, Byte{1}, Byte{1}, Int32{500}),
                                    request(Command::CashOut, Int32{1}, "Bank", "name", "mail", "account",
                                            "number", "phone", "mail", Int32{900}),
                                    request(Command::ChangeAvatar, "100000001")));
}

TEST_F(UserMessagesTest, TheUnreadCountNeverFallsBelowZero) {
    user().markNotificationRead();
    user().addNotification({});
    EXPECT_EQ(user().unreadNotifications, 1);
}

TEST_F(UserMessagesTest, DescribesNotifications) {
    const std::tuple<int, const char*, const char*> cases[]{
        {1, "2500", "[553]2.500[33]"},
        {11, "1;Bob;x;Hi", "Bob[555]: Hi"},
        {11, "", "[555]: "},
        {20, "5;200", "[557]3 [14] [808]."},
        {20, "18;200", "[557]3"},
        {22, "1;8;Bob", "Bob[560]"},
        {22, "0;8;Bob", "Bob[561]"},
        {33, "2", "[565][601]"},
        {40, "9;Hat", "[79]Hat[80]9[81]"},
        {50, "0;Hat", "[454]Hat[455]"},
        {50, "3;Hat", "[511]Hat[512]"},
        {51, "3;Hat", "[511]Hat[513]"},
        {99, "x", " "},
    };
    for (const auto& [kind, data, text] : cases) {
        EXPECT_EQ((ONotification{.kind = kind, .data = data}).describe(), text) << kind;
    }
}

TEST_F(UserMessagesTest, MapsAvatarsToBuiltInPicturesWhilePhotosAreOff) {
    const auto avatars = [] {
        OPlayerInList listed;
        DantaInChim first = message(zeros(16), "Bob", "30", zeros(20));
        listed.read(first);
        OFrioend ranked;
        DantaInChim second = message(zeros(8), "Bob", Byte{0}, "30", zeros(20));
        ranked.readDetail(second);
        return std::pair(listed.avatarId, ranked.avatarId);
    };
    EXPECT_THAT(avatars(), Pair(30, 30));
    state().photosEnabled = false;
    EXPECT_THAT(avatars(), Pair(127, 151));
}

}  // namespace
}  // namespace kovrane
