// The messages that carry lists. A count byte is signed, so from 128 up it announces no records.

#include "core/OState.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/CommerceHost.h"
#include "model/hosts/ProfileHost.h"
#include "model/hosts/SocialHost.h"
#include "model/hosts/TablePopupHost.h"
#include "model/records/RecordReader.h"
#include "protocol/Ongvit.h"

namespace kovrane {
namespace {

// Replaces the list, and answers true, when all of its records arrived.
template <class Record>
bool refill(std::vector<Record>& list, DantaInChim& message, int count) {
    std::vector<Record> fresh = readRecords<Record>(message, count);
    if (message.ranShort()) return false;
    list = std::move(fresh);
    return true;
}

OFrioend readRankedPlayer(DantaInChim& message) {
    OFrioend player;
    player.readDetail(message);
    return player;
}

std::vector<std::string> readLines(DantaInChim& message) {
    return message.readList(message.readInt(), &DantaInChim::readString);
}

// The newest line pushes the oldest out of a list that is full.
void appendLine(std::vector<std::string>& lines, std::string line, int limit) {
    lines.push_back(std::move(line));
    if (std::ssize(lines) > limit) lines.erase(lines.begin());
}

bool maySeeMessageLines() {
    return OPlayerInfo::getInstance()->paymentScore != 0 || OState::getInstance()->zeroPointsAccess;
}

}  // namespace

void Ongvit::onGameList(DantaInChim& message) {
    refill(gameList, message, message.readByte());
}

void Ongvit::onEventList(DantaInChim& message) {
    refill(events, message, message.readInt());
}

void Ongvit::onChatPresetList(DantaInChim& message) {
    refill(chatPresets, message, message.readInt());
}

void Ongvit::onLevelPaymentTable(DantaInChim& message) {
    refill(levelPaymentTable, message, message.readInt());
}

void Ongvit::onBankTypeList(DantaInChim& message) {
    refill(bankTypes, message, message.readInt());
}

void Ongvit::onBankList(DantaInChim& message) {
    refill(banks, message, message.readInt());
}

void Ongvit::onShopTypeList(DantaInChim& message) {
    refill(shopTypes, message, message.readByte());
}

void Ongvit::onShopItemList(DantaInChim& message) {
    constexpr TextId kNothingOnSale{451};
    const int typeId = message.readByte();
    if (typeId == 0 || shopTypes.empty()) return showMessageBox(kNothingOnSale);
    std::vector<OShopItem> items;
    if (!refill(items, message, message.readInt()) || !findShopType(typeId)) return;
    for (OShopType& type : shopTypes) {
        if (type.typeId == typeId) type.items = items;
    }
    CommerceHost::get().showShop(typeId);
}

void Ongvit::onPaymentOptions(DantaInChim& message) {
    std::vector<OPayment> options = readRecords<OPayment>(message, message.readByte());
    if (!refill(paymentPromotions, message, message.readByte())) return;
    payments = std::move(options);
    CommerceHost::get().showPayment();
}

void Ongvit::onDailyBonus(DantaInChim& message) {
    const int bonusValue = message.readByte();
    if (!refill(dailyBonuses, message, message.readByte())) return;
    OPlayerInfo::getInstance()->bonusValue = bonusValue;
    CommerceHost::get().showDailyBonus();
}

void Ongvit::onFriendList(DantaInChim& message) {
    FriendPage friends{
        .userId = message.readInt(), .userName = message.readString(), .page = message.readInt()};
    if (!refill(friends.players, message, message.readByte())) return;
    const bool steppingBack = addHistoryIfNew({.type = OHistory::Type::Friends,
                                               .userId = friends.userId,
                                               .userName = friends.userName,
                                               .page = friends.page});
    SocialHost::get().showFriendList(friends, steppingBack);
}

void Ongvit::onPlayerSearchResult(DantaInChim& message) {
    SearchPage found{.searchedName = message.readString(), .page = message.readInt()};
    if (refill(found.players, message, message.readByte())) SocialHost::get().showSearchResult(found);
}

void Ongvit::onRanking(DantaInChim& message) {
    const RankingPage ranking{.kind = message.readByte(),
                              .gameType = GameType{message.readByte()},
                              .page = message.readInt(),
                              .players = message.readList(message.readByte(), readRankedPlayer)};
    if (message.ranShort()) return;
    const bool steppingBack = addHistoryIfNew({.type = OHistory::Type::Ranking,
                                               .rankingKind = ranking.kind,
                                               .gameType = ranking.gameType,
                                               .page = ranking.page});
    SocialHost::get().showRanking(ranking, steppingBack);
}

void Ongvit::onNotificationList(DantaInChim& message) {
    const bool isForBadgeOnly = message.readFlag();
    const int unreadCount = message.readInt();
    const int page = message.readInt();
    const Notifications notifications = readSharedRecords<ONotification>(message, message.readByte());
    if (message.ranShort()) return;
    OPlayerInfo::getInstance()->setNotifications(unreadCount, notifications);
    if (isForBadgeOnly) return;
    const bool steppingBack = addHistoryIfNew({.type = OHistory::Type::Notifications, .page = page});
    SocialHost::get().showNotifications(notifications, page, steppingBack);
}

void Ongvit::onPlayerDetail(DantaInChim& message) {
    const auto player = readRecord<PlayerProfile>(message);
    if (message.ranShort()) return;
    addHistoryIfNew({.type = OHistory::Type::PlayerDetail, .userId = player.userId});
    ProfileHost::get().showPlayerDetail(player);
}

void Ongvit::onPlayersToInvite(DantaInChim& message) {
    constexpr TextId kNobodyToInvite{344};
    std::vector<OPlayerInListToInvite> players;
    if (message.readByte() != 0 && !refill(players, message, message.readByte())) return;
    if (players.empty()) return showMessageBox(kNobodyToInvite);
    TablePopupHost::get().showPlayersToInvite(players);
}

void Ongvit::onMessageLine(DantaInChim& message) {
    constexpr int kMessageLineLimit = 50;
    if (maySeeMessageLines()) appendLine(messageLines, message.readString(), kMessageLineLimit);
}

void Ongvit::onMessageLines(DantaInChim& message) {
    constexpr TextId kWelcome{529};
    std::vector<std::string> lines;
    if (maySeeMessageLines()) lines = readLines(message);
    if (message.ranShort()) return;
    if (lines.empty()) lines.push_back(getText(kWelcome));
    messageLines = std::move(lines);
}

void Ongvit::onNoticeLine(DantaInChim& message) {
    appendLine(noticeLines, message.readString(), OState::getInstance()->noticeLineLimit);
}

void Ongvit::onNoticeLines(DantaInChim& message) {
    std::vector<std::string> lines = readLines(message);
    if (!message.ranShort()) noticeLines = std::move(lines);
}

}  // namespace kovrane
