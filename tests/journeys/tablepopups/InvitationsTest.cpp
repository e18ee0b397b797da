#include "core/OState.h"
#include "model/OBoard.h"
#include "model/hosts/TablePopupHost.h"
#include "protocol/Ongvit.h"
#include "standin/services/Invitations.h"
#include "standin/services/Lobby.h"
#include "tests/journeys/support/TableJourney.h"

namespace kovrane {
namespace {

using standin::regular;

constexpr TextId kInvitesYou{112};
constexpr TextId kCouldNotInvite{203};
constexpr TextId kDeclined{337};
constexpr PathId kNextButton{183};
constexpr PathId kBlankButton{112};

class InvitationJourney : public TableJourney {
protected:
    // Table 5 is locked, and has free seats.
    standin::Table& lockedTable() { return *lobby().tables(5, 11).at(4); }
    int invite(int inviter) {
        const int id = server.get<standin::Invitations>().invite(regular(inviter), lockedTable());
        settle();
        return id;
    }
    void openForm() {
        TablePopupHost::get().openInvitePlay({.onlineState = 7, .name = regular(0).fullName});
        settle();
    }
    Bytes lastAnswer() const { return server.lastPayload(Command::AnswerInvitation); }
};

TEST_F(InvitationJourney, DeclinesOneInvitationAndAcceptsTheNext) {
    logIn();
    wait(1);
    const int first = invite(0);
    const int second = invite(1);
    snapshot("invitation");
    EXPECT_TRUE(shows(regular(0).fullName + " invites you to play Tien Len"));
    tap(PathId::DeclineButton);
    EXPECT_EQ(lastAnswer(), Writer().byte(2).int32(first).bytes());

    tap(PathId::AcceptButton);
    Writer accepted;
    accepted.byte(1)
        .int32(second)
        .string(regular(1).fullName)
        .byte(5)
        .byte(4)
        .byte(0)
        .int32(200)
        .int16(20)
        .string("1234");
    EXPECT_EQ(lastAnswer(), accepted.bytes());
    ASSERT_EQ(screen(), Screen::Board);
    EXPECT_TRUE(board().getOwnPlayer());
    EXPECT_FALSE(shows(kInvitesYou));
}

TEST_F(InvitationJourney, KeepComingAfterAScreenSwitchTookSomeAway) {
    logIn();
    invite(0);
    invite(1);
    enterRoom(GameType::Sam);
    EXPECT_FALSE(shows(kInvitesYou));

    const int third = invite(2);
    tap(PathId::CloseButton);
    EXPECT_EQ(server.payloads(Command::AnswerInvitation), std::vector<Bytes>{Writer().byte(2).int32(third)});
    EXPECT_FALSE(shows(kInvitesYou));
}

TEST_F(InvitationJourney, InvitesFromTheListToTheUsersTable) {
    standin::Table& table = arrangeTable(GameType::Tlmn, 1, {});
    table.settings.password = "sesame";
    table.settings.moneyKind = standin::MoneyKind::Second;
    enterTable(table);
    tap(kInviteButton);
    snapshot("players-to-invite");

    const std::string guest = regular(1).fullName;
    const Rect guestRow = boxOf(guest);
    tap(guest);
    Writer invitation;
    invitation.int32(1).string(guest).byte(5).byte(4).byte(1).int32(100).int16(20).string("sesame");
    EXPECT_EQ(server.lastPayload(Command::InviteToPlay), invitation.bytes());
    EXPECT_FALSE(shows(guest));
    EXPECT_EQ(boxOf(regular(2).fullName).origin, guestRow.origin);

    tap(regular(3).fullName);
    tap(PathId::CloseButton);
    ASSERT_TRUE(waitFor(kDeclined));
    EXPECT_TRUE(board().isSeated(regular(1).id));
    confirmMessage();

    server.clearRequests();
    openForm();
    snapshot("invite-at-table");
    tap(kBlankButton);
    invitation = {};
    invitation.int32(7)
        .string(regular(0).fullName)
        .byte(5)
        .byte(4)
        .byte(1)
        .int32(100)
        .int16(20)
        .string("sesame");
    EXPECT_EQ(server.lastPayload(Command::InviteToPlay), invitation.bytes());
}

TEST_F(InvitationJourney, AwayFromATableTheUserChoosesGameAndBet) {
    constexpr Vec2 kBetField{440, 219};
    logIn();
    wait(1);
    OState::getInstance()->betStep = 50;
    openForm();
    snapshot("invite-form");
    EXPECT_TRUE(shows("Ta La"));
    // Past the closed dice game, and round to the first.
    for (int step = 0; step < 3; ++step) tap(kNextButton);
    for (const auto& [typed, bet] : {std::pair{"-7", "50"}, {"none", "50"}, {"1.299", "1.250"}}) {
        fillIn(kBetField, typed);
        EXPECT_EQ(count(typed), 0u);
        EXPECT_TRUE(shows(bet)) << typed;
    }
    tap(kBlankButton);
    Writer invitation;
    invitation.int32(7).string(regular(0).fullName).byte(5).byte(4).byte(0).int32(1250).int16(20).string("");
    EXPECT_EQ(server.lastPayload(Command::InviteToPlay), invitation.bytes());

    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Board; }));
    EXPECT_EQ(board().stake, 1250);
    EXPECT_TRUE(board().isSeated(regular(0).id));
}

TEST_F(InvitationJourney, SaysSoWhenNoGameIsOpen) {
    logIn();
    Ongvit::getInstance()->gameList.clear();
    openForm();
    tap(kNextButton);
    tap(kBlankButton);
    EXPECT_TRUE(shows(kCouldNotInvite));
    EXPECT_FALSE(server.received(Command::InviteToPlay));
}

TEST_F(InvitationJourney, AGuestGetsReadySoThatTheGameCanStart) {
    enterRoom(GameType::Tlmn);
    enterTable(lockedTable());
    tap(kSitButton);
    wait(3);
    tap(kInviteButton);
    const std::size_t seated = board().players.size();
    tapAt({400, 318});
    tap(PathId::CloseButton);
    ASSERT_TRUE(waitUntil([seated] { return board().players.size() > seated; }));
    getReady();
    EXPECT_TRUE(waitUntil([] { return board().isPlaying(); }));
}

}  // namespace

}  // namespace kovrane
