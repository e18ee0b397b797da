#include "model/records/Invitations.h"

#include "model/records/RecordReader.h"

namespace kovrane {

void OPlayerInListToInvite::read(DantaInChim& message) {
    onlineState = message.readInt();
    skipInts(message, 1);
    name = message.readString();
    skipInts(message, 1);
    money = message.readInt();
}

void OPlayerInvite::read(DantaInChim& message) {
    invitationId = message.readInt();
    skipInts(message, 1);
    inviterName = message.readString();
    gameType = GameType{message.readByte()};
    seats = message.readByte();
    moneyKind = message.readByte();
    stake = message.readInt();
    turnSeconds = message.readShort();
    password = message.readString();
}

}  // namespace kovrane
