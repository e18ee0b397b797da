#include "core/ConfigurationReader.h"

#include <algorithm>

#include "core/DantaInChim.h"
#include "core/OState.h"
#include "core/RPath0.h"
#include "core/RText.h"
#include "core/StorageKeys.h"
#include "engine/UserDefault.h"

// The message also carries settings for the service's other clients. Those are skipped by their kind.
namespace kovrane {
namespace {

void skipBytes(DantaInChim& in, int count) {
    for (int i = 0; i < count; ++i) in.readByte();
}

void skipInts(DantaInChim& in, int count) {
    for (int i = 0; i < count; ++i) in.readInt();
}

void skipStrings(DantaInChim& in, int count) {
    for (int i = 0; i < count; ++i) in.readString();
}

void readLimits(DantaInChim& in, Configuration& config) {
    skipStrings(in, 1);
    config.photoUrlPart1 = in.readString();
    config.photoUrlPart2 = in.readString();
    skipInts(in, 3);
    config.betStep = in.readInt();
    skipInts(in, 7);
    config.gameCountdownEnabled = in.readFlag();
    config.gameCountdownSeconds = in.readByte();
    config.photoCacheLimit = in.readInt();
    config.userNameMinLength = in.readByte();
    config.userNameMaxLength = in.readByte();
    config.passwordMinLength = in.readByte();
    config.passwordMaxLength = in.readByte();
    skipBytes(in, 4);
    skipInts(in, 1);
}

void readFeatures(DantaInChim& in, Configuration& config) {
    config.shopEnabled = config.shopEnabledInWindow = in.readFlag();
    config.paymentEnabled = config.paymentEnabledInWindow = in.readFlag();
    config.paymentTab2Enabled = in.readFlag();
    config.paymentTab1Enabled = in.readFlag();
    config.paymentTab3Enabled = in.readFlag();
    config.guildEnabled = in.readFlag();
    config.friendsEnabled = in.readFlag();
    config.functionItem4Enabled = in.readFlag();
    config.photosEnabled = in.readFlag();
    config.functionItem8Enabled = in.readFlag();
    config.functionItem7Enabled = in.readFlag();
    config.registerEnabled = in.readFlag();
    config.loginEnabled = in.readFlag();
    config.chatEnabled = in.readFlag();
    skipBytes(in, 1);
    config.webLinkEnabled = in.readFlag();
}

void readLinks(DantaInChim& in, Configuration& config) {
    config.hookText2 = in.readString();
    config.webLinkUrl = in.readString();
    config.secondWebUrl = in.readString();
    skipStrings(in, 1);
    config.hookText = in.readString();
    skipStrings(in, 2);
    config.boardLinkUrl = in.readString();
}

void readModes(DantaInChim& in, OState& state) {
    state.taiNoXiuEnabled = in.readFlag();
    state.setMiniGameMode(in.readByte() != 0);
    state.hourWindowStart = in.readByte();
    state.hourWindowEnd = in.readByte();
}

void readPayingOut(DantaInChim& in, Configuration& config) {
    config.paymentTab4Enabled = in.readFlag();
    skipBytes(in, 1);
    config.screenLinkSuffix = in.readString();
    config.minCashOut = in.readInt();
    config.cashOutRateText1 = in.readString();
    config.cashOutRateText2 = in.readString();
    config.minTransfer = in.readInt();
    config.paymentTab4Text = in.readString();
    skipBytes(in, 1);
    skipStrings(in, 2);
}

void readLobby(DantaInChim& in, Configuration& config) {
    skipInts(in, 3);
    config.hallNumber = in.readInt();
    skipInts(in, 1);
    skipBytes(in, 1);
    skipStrings(in, 1);
    skipBytes(in, 1);
    config.noticeLineLimit = in.readInt();
    config.pendingChatUserId = in.readInt();
    config.pendingChatUserName = in.readString();
    config.pendingChatUserPhoto = in.readDouble();
    skipBytes(in, 1);
    config.zeroPointsAccess = in.readFlag();
    skipBytes(in, 2);
}

void readHosts(DantaInChim& in, Configuration& config) {
    config.appLinkUrl = in.readString();
    skipBytes(in, 3);
    skipStrings(in, 1);
    skipBytes(in, 1);
    config.resourceBaseUrl = in.readString();
    skipInts(in, 2);
    skipStrings(in, 2);
    skipBytes(in, 4);
    config.betaNoticeEnabled = in.readFlag();
    config.betaUrl = in.readString();
    config.rowTextList = in.readString();
    skipBytes(in, 1);
}

// A table without entries means that the client's own still holds.
void readTable(DantaInChim& in, StringTable& entries) {
    const int count = in.readInt();
    if (count > 0) {
        entries.clear();
        // Each entry takes at least its two bytes of length, which bounds a forged count, and the texts
        // together take less than what remains.
        entries.reserve(std::min(count, in.getRemaining() / 2), in.getRemaining());
    }
    for (int i = 0; i < count; ++i) entries.push_back(in.readText());
}

void readCommerce(DantaInChim& in, Configuration& config) {
    config.paymentTab5Enabled = in.readFlag();
    config.shopType5Enabled = in.readFlag();
    config.paymentRowText1 = in.readString();
    config.paymentRowText2 = in.readString();
    config.paymentBonus = in.readInt();
    config.shopType5MinLevel = in.readInt();
}

void readServerType(DantaInChim& in) {
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    stored->setIntegerForKey(key::kServerType, in.readByte());
    stored->flush();
}

void readSafe(DantaInChim& in, Configuration& config) {
    config.ownDetailAction = in.readFlag();
    config.safeDepositRate = static_cast<float>(in.readDouble());
    config.safeWithdrawRate = static_cast<float>(in.readDouble());
}

}  // namespace

void readConfiguration(DantaInChim& message, OState& state) {
    readLimits(message, state);
    readFeatures(message, state);
    readLinks(message, state);
    readModes(message, state);
    readPayingOut(message, state);
    readLobby(message, state);
    readHosts(message, state);
    readTable(message, RPath0::getInstance()->entries);
    readTable(message, RText::getInstance()->entries);
    readCommerce(message, state);
    readServerType(message);
    readSafe(message, state);
}

}  // namespace kovrane
