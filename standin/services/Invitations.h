#pragma once

#include <map>
#include <optional>

#include "standin/Server.h"
#include "standin/table/Table.h"

namespace standin {

class Lobby;

// Invitations to a table, from the user to the regulars and from them to the user.
class Invitations : public Service {
public:
    // How long an invited regular thinks. Every fourth one then declines.
    static constexpr double kAnswerSeconds = 1.5;

    explicit Invitations(Server& server);

    // Invites the user to the table, and answers the id of the invitation.
    int invite(const Player& inviter, const Table& table);
    // After each login somebody invites the user once after the first delay, and then once every later
    // delay, unless the user is at a table or has opted out.
    struct Schedule {
        double firstSeconds;
        double laterSeconds;
    };
    void inviteOnSchedule(Schedule schedule) { schedule_ = schedule; }

    void onConnected() override { onLoggedOut(); }
    void onLoggedIn() override;
    void onLoggedOut() override;

private:
    void sendCandidates();
    void onInvite(Reader& payload);
    void answerFor(int regularIndex, int gameType, int stake);
    void onAnswer(Reader& payload);
    void inviteAfter(double seconds);
    void inviteAtRandom();
    void sitDownAt(Table& table);
    // Null unless a table of the game's first room is empty.
    Table* emptyTable(int gameType);

    Server& server_;
    Lobby& lobby_;
    // By id. Settings find a table again; a pointer would dangle when a test scripts the room.
    std::map<int, TableSettings> pending_;
    int lastId_ = 0;
    std::optional<Schedule> schedule_;
};

}  // namespace standin
