#include "model/records/Lobby.h"

#include <algorithm>

#include "model/records/RecordReader.h"

namespace kovrane {

void GameListEntry::read(DantaInChim& message) {
    gameType = GameType{message.readByte()};
    gameName = message.readString();
    message.readByte();
    requiredFactor1 = message.readInt();
    skipInts(message, 1);
    requiredFactor0 = message.readInt();
    skipInts(message, 1);
    gameClosed = message.readByte();
}

void OResumeRoom::read(DantaInChim& message) {
    roomId = message.readShort();
    zoneId = message.readShort();
    message.readByte();
    name = message.readString();
    skipInts(message, 1);
    playerCount = message.readShort();
    capacity = message.readShort();
}

void OResumeZone::read(DantaInChim& message) {
    zoneId = message.readShort();
    name = message.readString();
    rooms = readRecords<OResumeRoom>(message, message.readShort());
}

void OPlayerInListBoard::read(DantaInChim& message) {
    skipInts(message, 1);
    userId = message.readInt();
    message.readString();  // The name.
    skipInts(message, 1);
    message.readByte();
}

void OResumeBoard::read(DantaInChim& message) {
    boardId = message.readInt();
    message.readString();  // The name; rows show the number instead.
    password = message.readString();
    moneyKind = message.readByte();
    stake = message.readInt();
    message.readByte();
    maxPlayers = message.readByte();
    number = message.readByte();
    status = message.readByte();
    players = readRecords<OPlayerInListBoard>(message, message.readByte());
}

void OResumeBoard::removePlayer(int userId) {
    const auto player = std::ranges::find(players, userId, &OPlayerInListBoard::userId);
    if (player != players.end()) players.erase(player);
}

}  // namespace kovrane
