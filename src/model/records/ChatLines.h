#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovrane {

class DantaInChim;

// Who hears a line, from the widest circle to the narrowest.
enum class ChatChannel : std::int8_t {
    Everyone = 1,
    Game = 2,
    Zone = 3,
    Room = 4,
    // Those in the room who are not at a table.
    Lobby = 5,
    Table = 6,
    Private = 9,
    ReadOnly = 10,
};

// Whether lines of `kind` appear in the public channel `channel`.
bool isShownInChannel(ChatChannel kind, ChatChannel channel);

// One line of chat.
struct OPlayerChat {
    ChatChannel kind = ChatChannel::Everyone;
    int senderId = 0;
    std::string senderName;
    std::string text;
    bool unread = false;

    // Reads the fields that public and private lines share.
    void read(DantaInChim& message);
};

// The user's conversation with one partner.
struct OPrivateChat {
    int partnerId = 0;
    std::string partnerName;
    double avatarId = 0;
    std::vector<OPlayerChat> lines{};

    int countUnread() const;
    void clearUnread();
};

// A ready phrase of the quick chat.
struct OChatDefault {
    std::string phrase;

    void read(DantaInChim& message);
};

}  // namespace kovrane
