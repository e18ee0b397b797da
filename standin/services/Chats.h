#pragma once

#include <optional>
#include <string>

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

enum class Channel { Everyone = 1, Game = 2, Zone = 3, Room = 4, Lobby = 5, Table = 6, Private = 9 };

// The chat. Each of the user's lines is echoed, and somebody who can hear it answers a moment later.
class Chats : public Service {
public:
    static constexpr double kAnswerSeconds = 2;

    explicit Chats(Server& server);

    // Sends a line of another player; in the private channel it is addressed to the user.
    void say(Channel channel, const Player& sender, const std::string& text);

    // Without this the user finds an empty chat and talks to nobody.
    bool isLively = true;

    void onConnected() override;
    void onLoggingIn() override;
    void onLoggedIn() override;
    void onLoggedOut() override;

private:
    Player& user() const;
    // The account behind the hall's chat button.
    Player support() const;
    void send(Channel channel, const Player& sender, const std::string& text, int recipientId);
    void onLine(Reader& payload);
    void answer(Channel channel, int partnerId);
    std::optional<Player> findListener(Channel channel, int partnerId) const;

    Server& server_;
    std::size_t answers_ = 0;
    // A client that logs in again after a lost connection still has the earlier talk.
    bool hasSentEarlierTalk_ = false;
};

}  // namespace standin
