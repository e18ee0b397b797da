#include "model/OPlayer.h"

#include "core/AvatarImages.h"
#include "core/DantaInChim.h"
#include "core/Send.h"
#include "model/OBoard.h"
#include "model/OPlayerInfo.h"
#include "model/records/RecordReader.h"

namespace kovrane {

int remainingTurnSeconds(int recordSeconds, int countdown) {
    if (recordSeconds > OBoard::kMaxCountdown) return recordSeconds - OBoard::kMaxCountdown + countdown;
    return recordSeconds > 0 ? countdown : 0;
}

OPlayer::OPlayer(OBoard& board) : board_(&board) {}

bool OPlayer::isOwn() const {
    return userId == OPlayerInfo::getInstance()->userId;
}

void OPlayer::readIdentity(DantaInChim& message) {
    userId = message.readInt();
    message.readByte();
    name = message.readString();
    avatarId = message.readDouble();
}

void OPlayer::readMoney(DantaInChim& message) {
    // Profile fields that no table shows.
    message.readInt();
    message.readString();
    message.readByte();
    message.readInt();
    message.readString();
    money = message.readInt();
    paymentScore = message.readInt();
}

void OPlayer::readUpdate(DantaInChim& message) {
    readIdentity(message);
    avatarId = mapAvatar(avatarId, kAvatarCount);
    readMoney(message);
    skipInts(message, 3);
}

void OPlayer::read(DantaInChim& message) {
    readIdentity(message);
    // More of the profile.
    message.readByte();
    message.readString();
    message.readByte();
    message.readByte();
    readMoney(message);
    onlineState = message.readInt();
    skipInts(message, 3);
    seat = message.readByte();
    resultPlace = message.readByte();
    playState = PlayState{message.readByte()};
    turnSeconds = message.readShort();
    message.readByte();
    cardData = message.readBlock();

    if (board().isPlaying() && board().currentUserId == userId) {
        turnSeconds = remainingTurnSeconds(turnSeconds, board().countdown);
    }
}

void OPlayer::requestReady() {
    if (board().requireStake(*this)) send(Command::Ready);
}

void OPlayer::sendAction(const DataOutChim& payload) {
    send(Command::GameAction, payload);
}

void OPlayer::refresh() {
    showInfo();
    showCards();
}

}  // namespace kovrane
