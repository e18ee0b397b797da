// The server's status message and the results of purchases. Balances change only when all of them arrived.

#include <utility>

#include "core/ExternalLinks.h"
#include "core/OState.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/CommerceHost.h"
#include "model/records/RecordReader.h"
#include "protocol/Ongvit.h"
#include "ui/Loading.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

enum class ServerStatus {
    Busy = 0,
    RoomFull = 1,
    BonusPaid = 2,
    BonusAvailable = 3,
    TableClosed = 4,
    TableFull = 5,
    OrderSettled = 7,
    Text = 8,
    TextOnce = 11,
    Notice = 12,
    LinkedNoticeOnce = 13,
};

enum class ShopStatus {
    Bought = 1,
    LacksMoney = 2,
    LacksSecondMoney = 3,
    SoldOut = 4,
    Failed = 5,
    Limit = 6
};

enum class Purchase { Article = 1, Order = 2, OwnedArticle = 3, OrderWithText = 5 };

// The server turned down a request that the user is waiting for.
void refuse(TextId reason) {
    showMessageBox(reason);
    Loading::hide();
}

void onBonusPaid(const JoinedValues& values) {
    constexpr TextId kAlreadyCollected{76}, kCollected{77}, kCollectedEnd{78};
    enum Field { kBonusValue, kAmount, kBalance };
    if (values.size() == 0) return showMessageBox(kAlreadyCollected);
    if (values.size() <= kBalance) return;
    OPlayerInfo& user = *OPlayerInfo::getInstance();
    user.bonusValue = values.number(kBonusValue);
    user.setBalances({.money = values.number(kBalance), .secondMoney = user.secondMoney});
    showMessageBox(kCollected, Utils::formatMoney(values.number(kAmount)), kCollectedEnd);
    CommerceHost::get().onBonusClaimed();
}

void reportCredit(const Balances& added, const Balances& now) {
    constexpr TextId kGotFirst{502}, kFirstIs{503}, kFirstEnd{504};
    if (added.secondMoney > 0) {
        showMessageBox(describeSecondMoneyCredit(added, now));
    } else if (added.money > 0) {
        showMessageBox(kGotFirst, added.money, kFirstIs, now.money, kFirstEnd);
    }
}

// An order was either accepted or paid back.
void onOrderSettled(const JoinedValues& values) {
    constexpr TextId kYourOrder{484}, kWasAccepted{485};
    constexpr int kAccepted = 1;
    enum Field { kKind, kSecondBalance, kBalance, kSecondAdded, kAdded, kArticleName = 1 };
    if (values.number(kKind) == kAccepted) {
        return showMessageBox(kYourOrder, values.text(kArticleName), kWasAccepted);
    }
    if (values.size() <= kBalance) return;
    const Balances now{.money = values.number(kBalance), .secondMoney = values.number(kSecondBalance)};
    OPlayerInfo::getInstance()->setBalances(now);
    reportCredit({.money = values.number(kAdded), .secondMoney = values.number(kSecondAdded)}, now);
}

void onBought(DantaInChim& message) {
    constexpr TextId kYouOwn{452}, kYouOwnEnd{453};
    constexpr TextId kYouBought{482}, kYouBoughtEnd{483};
    const Purchase kind{message.readByte()};
    skipInts(message, 2);
    const auto balances = readRecord<Balances>(message);
    if (message.ranShort()) return;
    OPlayerInfo::getInstance()->setBalances(balances);
    if (kind == Purchase::Article || kind == Purchase::OrderWithText) skipInts(message, 1);
    switch (kind) {
        case Purchase::Article: return showMessageBox(kYouBought, message.readString(), kYouBoughtEnd);
        case Purchase::Order:
        case Purchase::OrderWithText:
            return showMessageBox(TextId::OrderPlacedPrefix, message.readString(), TextId::OrderPlacedSuffix);
        case Purchase::OwnedArticle:
            return showMessageBox(kYouOwn, readRecord<OShopUserItem>(message).name, kYouOwnEnd);
    }
}

void onLimitReached(DantaInChim& message) {
    constexpr TextId kNoMoreThan{131}, kPerDay{132};
    message.readString();
    const int limit = message.readInt();
    if (!message.ranShort()) showMessageBox(kNoMoreThan, limit, kPerDay);
}

}  // namespace

void Ongvit::onServerMessage(DantaInChim& message) {
    constexpr TextId kTableFull{72}, kRoomFull{73}, kBusy{74}, kTableClosed{75};
    OState& state = *OState::getInstance();
    const ServerStatus status{message.readByte()};
    const std::string content = message.readString();
    switch (status) {
        case ServerStatus::Busy: return refuse(kBusy);
        case ServerStatus::RoomFull: return refuse(kRoomFull);
        case ServerStatus::TableClosed: return refuse(kTableClosed);
        case ServerStatus::TableFull: return refuse(kTableFull);
        case ServerStatus::BonusPaid: return onBonusPaid(JoinedValues(content));
        case ServerStatus::BonusAvailable: return getDailyBonusList();
        case ServerStatus::OrderSettled: return onOrderSettled(JoinedValues(content));
        case ServerStatus::Text:
            if (!state.isMiniGameMode()) showMessageBox(content);
            return;
        case ServerStatus::Notice:
            if (!state.isMiniGameMode()) OPopup::createNotice(content);
            return;
        case ServerStatus::TextOnce:
            if (!std::exchange(state.noticeShown, true)) showMessageBox(content);
            return;
        case ServerStatus::LinkedNoticeOnce:
            if (state.noticeShown) return;
            state.hookText = message.readString();
            state.noticeShown = true;
            OPopup::createNoticeSingle(content);
            return;
    }
}

void Ongvit::onShopResult(DantaInChim& message) {
    constexpr TextId kFailed{516}, kSoldOut{517};
    switch (ShopStatus{message.readByte()}) {
        case ShopStatus::Bought: return onBought(message);
        case ShopStatus::LacksMoney: return showMessageBox(TextId::NotEnoughMoney);
        case ShopStatus::LacksSecondMoney: return showMessageBox(TextId::NotEnoughSecondMoney);
        case ShopStatus::SoldOut: return showMessageBox(kSoldOut);
        case ShopStatus::Failed: return showMessageBox(kFailed);
        case ShopStatus::Limit: return onLimitReached(message);
    }
}

void Ongvit::onMoneyUpdate(DantaInChim& message) {
    if (!message.readFlag()) return;
    skipInts(message, 2);
    const auto balances = readRecord<Balances>(message);
    if (message.ranShort()) return;
    OPlayerInfo::getInstance()->setBalances(balances);
    showMessageBox(message.readString());
}

void Ongvit::onMessage4326(DantaInChim& message) {
    // This result, unlike the others, says 0 for success.
    if (message.readByte() != 0) return;
    const auto balances = readRecord<Balances>(message);
    if (!message.ranShort()) OPlayerInfo::getInstance()->setBalances(balances);
}

void Ongvit::onSmsPaymentInfo(DantaInChim& message) {
    nativeHookWithMessageText(message.readString());
}

}  // namespace kovrane
