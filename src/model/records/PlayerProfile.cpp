#include "model/records/PlayerProfile.h"

#include "model/records/RecordReader.h"

namespace kovrane {

void GameStats::read(DantaInChim& message) {
    played = message.readInt();
    won = message.readInt();
    experience = message.readInt();
}

void PlayerProfile::read(DantaInChim& message) {
    readIdentity(message);
    readNames(message);
    readPersonalData(message);
    readStanding(message);
    readExperience(message);
}

void PlayerProfile::readIdentity(DantaInChim& message) {
    onlineState = message.readInt();
    networkId = message.readByte();
    message.readString();
    userId = message.readInt();
}

void PlayerProfile::readNames(DantaInChim& message) {
    userName = message.readString();
    surname = message.readString();
    givenName = message.readString();
    fullName = message.readString();
    avatarId = message.readDouble();
}

void PlayerProfile::readPersonalData(DantaInChim& message) {
    gender = message.readByte();
    birthDate = message.readString();
    message.readByte();
    message.readByte();
    message.readString();
    phone = message.readString();
}

void PlayerProfile::readStanding(DantaInChim& message) {
    guildId = message.readInt();
    message.readString();
    guildRole = message.readByte();
    skipInts(message, 1);
    message.readString();
    money = message.readInt();
    secondMoney = message.readInt();
    paymentScore = message.readInt();
    chatBlock = message.readByte();
}

void PlayerProfile::readExperience(DantaInChim& message) {
    experience = message.readInt();
    for (GameStats& game : gameStats) game.read(message);
}

}  // namespace kovrane
