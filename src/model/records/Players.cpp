#include "model/records/Players.h"

#include <cmath>

#include "core/AvatarImages.h"
#include "core/OState.h"
#include "model/OPlayer.h"
#include "model/records/PlayerProfile.h"
#include "model/records/RecordReader.h"

namespace kovrane {
namespace {

// The lists of a room and a table draw from fewer pictures than the friend lists do.
constexpr int kListAvatarCount = 12;

// Both layouts of a friend begin and end alike.
void readHead(OFrioend& player, DantaInChim& message) {
    player.onlineState = message.readInt();
    player.userId = message.readInt();
    player.name = message.readString();
}

void readTail(OFrioend& player, DantaInChim& message) {
    player.money = message.readInt();
    player.levelScore = message.readInt();
    skipInts(message, 1);
}

}  // namespace

double mapAvatar(double avatarId, int count) {
    const OState& state = *OState::getInstance();
    return state.photosEnabled ? avatarId : state.avatarBase + std::fmod(avatarId, count);
}

void OFrioend::read(DantaInChim& message) {
    readHead(*this, message);
    skipInts(message, 1);
    message.readString();
    message.readByte();
    avatarId = mapAvatar(message.readDouble(), kAvatarCount);
    skipInts(message, 1);
    readTail(*this, message);
}

void OFrioend::readDetail(DantaInChim& message) {
    readHead(*this, message);
    message.readByte();
    avatarId = mapAvatar(message.readDouble(), kAvatarCount);
    skipInts(message, 2);
    readTail(*this, message);
}

void OPlayerInList::read(DantaInChim& message) {
    onlineState = message.readInt();
    userId = message.readInt();
    message.readByte();
    skipInts(message, 1);
    message.readString();
    message.readByte();
    name = message.readString();
    avatarId = mapAvatar(message.readDouble(), kListAvatarCount);
    skipInts(message, 1);
    money = message.readInt();
    skipInts(message, 3);
}

void OPlayerInList::setFromPlayer(const OPlayer& player) {
    *this = {player.onlineState, player.userId, player.name, mapAvatar(player.avatarId, kListAvatarCount),
             player.money};
}

void OPlayerInList::copyFrom(const OFrioend& player) {
    *this = {player.onlineState, player.userId, player.name, player.avatarId, player.money};
}

void OPlayerInList::setFromPlayerInfo(const PlayerProfile& player) {
    *this = {player.onlineState, player.userId, player.fullName, avatarId, player.money};
}

void FriendRequest::read(DantaInChim& message) {
    skipInts(message, 1);
    userId = message.readInt();
    name = message.readString();
    gender = message.readByte();
}

}  // namespace kovrane
