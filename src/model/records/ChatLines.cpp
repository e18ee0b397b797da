#include "model/records/ChatLines.h"

#include <algorithm>

#include "model/records/RecordReader.h"

namespace kovrane {

bool isShownInChannel(ChatChannel kind, ChatChannel channel) {
    if (kind < ChatChannel::Everyone || channel > ChatChannel::Table) return false;
    // A channel includes the wider ones, but the talk of the room's lobby does not reach its tables.
    return kind == channel || (kind < channel && kind != ChatChannel::Lobby);
}

void OPlayerChat::read(DantaInChim& message) {
    kind = ChatChannel{message.readByte()};
    text = message.readString();
    skipInts(message, 1);
    senderId = message.readInt();
    senderName = message.readString();
}

int OPrivateChat::countUnread() const {
    return static_cast<int>(std::ranges::count_if(lines, &OPlayerChat::unread));
}

void OPrivateChat::clearUnread() {
    for (OPlayerChat& line : lines) line.unread = false;
}

void OChatDefault::read(DantaInChim& message) {
    skipInts(message, 1);
    phrase = message.readString();
    message.readString();
}

}  // namespace kovrane
