#include "standin/services/Invitations.h"

#include "tests/standin/Visitor.h"

namespace standin {
namespace {

constexpr int kInvitation = 4148;
constexpr Invitations::Schedule kSchedule{.firstSeconds = 180, .laterSeconds = 900};

class InvitationsTest : public Visitor {
protected:
    InvitationsTest() { server.get<Invitations>().inviteOnSchedule(kSchedule); }

    void logIn() { send(17, Writer().zeros(3).string("").string("anna")); }
    void logOut() { send(52); }

    // The invitations that the user receives while the time passes.
    long invitationsWithin(double seconds) {
        replies();
        server.advance(seconds);
        return std::ranges::count(replyIds(), kInvitation);
    }
};

TEST_F(InvitationsTest, ComeSomeMinutesAfterEachLoginAndThenSeldom) {
    EXPECT_EQ(invitationsWithin(600), 0);
    logIn();
    EXPECT_EQ(invitationsWithin(kSchedule.firstSeconds - 1), 0);
    EXPECT_EQ(invitationsWithin(1), 1);
    EXPECT_EQ(invitationsWithin(kSchedule.laterSeconds - 1), 0);
    EXPECT_EQ(invitationsWithin(1), 1);

    // A new login starts over, so nobody asks a player who has just come back.
    logOut();
    EXPECT_EQ(invitationsWithin(2 * kSchedule.laterSeconds), 0);
    logIn();
    EXPECT_EQ(invitationsWithin(kSchedule.firstSeconds - 1), 0);
    EXPECT_EQ(invitationsWithin(1), 1);
}

}  // namespace
}  // namespace standin
