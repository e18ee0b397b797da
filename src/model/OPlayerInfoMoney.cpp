// The server's news about the user's money. Each handler reads all of its message before it stores anything.

#include "core/OState.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/ProfileHost.h"
#include "model/records/RecordReader.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

using Utils::formatMoney;

enum class MoneyNotice { Received = 0, Adjusted = 1, Moved = 2, NotMoved = 3 };

enum class PaymentResult { Sms = 1, Card = 2, OtherFirst = 3, OtherLast = 5, Platform = 7, Worded = 100 };

// Money that the user gave to another player or took from one, or failed to.
void reportMove(MoneyNotice notice, DantaInChim& message) {
    constexpr TextId kSent{645}, kTo{646}, kTook{647}, kFrom{648};
    constexpr TextId kNotSent{649}, kNotSentEnd{650}, kNotTaken{651}, kNotTakenEnd{652};
    const bool isGift = message.readByte() == 0;
    const std::string name = message.readString();
    const int amount = message.readInt();
    if (notice == MoneyNotice::NotMoved) {
        showMessageBox(isGift ? kNotSent : kNotTaken, name, isGift ? kNotSentEnd : kNotTakenEnd);
    } else if (!message.ranShort()) {
        showMessageBox(isGift ? kSent : kTook, formatMoney(amount), isGift ? kTo : kFrom, name);
    }
}

std::string describeNewBalance(MoneyNotice notice, const std::string& name, int amount, int balance) {
    constexpr TextId kGiver{655}, kSentYou{656}, kBalanceIs{657}, kAdjuster{658}, kSetBalanceTo{659};
    constexpr TextId kScoreIs{660}, kPoints{661};
    const std::string shown = formatMoney(balance);
    if (notice == MoneyNotice::Received) {
        return composeText(kGiver, name, kSentYou, formatMoney(amount), kBalanceIs, shown,
                           TextId::CurrencyUnit);
    }
    if (OState::getInstance()->isMiniGameMode()) return composeText(kScoreIs, shown, kPoints);
    return composeText(kAdjuster, name, kSetBalanceTo, shown, TextId::CurrencyUnit);
}

// How the receipt of a payment begins; nothing for the kinds that have no receipt of ours.
std::optional<TextId> receiptLead(PaymentResult kind) {
    constexpr TextId kCardAccepted{545}, kSmsArrived{546}, kPaymentArrived{547};
    if (kind == PaymentResult::Sms) return kSmsArrived;
    if (kind == PaymentResult::Card) return kCardAccepted;
    const bool isOther = kind >= PaymentResult::OtherFirst && kind <= PaymentResult::OtherLast;
    if (isOther || kind == PaymentResult::Platform) return kPaymentArrived;
    return std::nullopt;
}

std::string describeReceipt(TextId lead, int amount, int balance) {
    constexpr TextId kNewBalance{552};
    const std::string unit = composeText(TextId::Space, TextId::MoneyUnit, TextId::Period);
    return composeText(lead, formatMoney(amount), unit, TextId::Space, kNewBalance, TextId::Colon,
                       TextId::Space, formatMoney(balance), unit);
}

void reportGift(const Balances& gift) {
    constexpr TextId kYouReceived{60}, kAnd{61};
    const std::string first = composeText(gift.money, TextId::Space, TextId::MoneyUnit);
    const std::string second = composeText(gift.secondMoney, TextId::Space, TextId::SecondMoneyUnit);
    if (gift.money > 0 && gift.secondMoney > 0) {
        showMessageBox(kYouReceived, second, kAnd, first);
    } else if (gift.money > 0 || gift.secondMoney > 0) {
        showMessageBox(kYouReceived, gift.money > 0 ? first : second);
    }
}

}  // namespace

std::string describeSecondMoneyCredit(const Balances& added, const Balances& now) {
    constexpr TextId kGotSecond{499}, kSecondIs{500}, kSecondEnd{501};
    constexpr TextId kGotBoth{506}, kAndFirst{507}, kBothAre{508}, kAndFirstIs{509}, kBothEnd{510};
    if (added.money < 1)
        return composeText(kGotSecond, added.secondMoney, kSecondIs, now.secondMoney, kSecondEnd);
    return composeText(kGotBoth, added.secondMoney, kAndFirst, added.money, kBothAre, now.secondMoney,
                       kAndFirstIs, now.money, kBothEnd);
}

void OPlayerInfo::onPlayerMoneyNotice(DantaInChim& message) {
    const MoneyNotice notice{message.readByte()};
    if (notice == MoneyNotice::Moved || notice == MoneyNotice::NotMoved) return reportMove(notice, message);
    if (notice != MoneyNotice::Received && notice != MoneyNotice::Adjusted) return;
    const std::string name = message.readString();
    const int amount = message.readInt();
    const int balance = message.readInt();
    const int ownerId = message.readInt();
    if (message.ranShort()) return;
    if (ownerId == userId) {
        money = balance;
        showMessageBox(describeNewBalance(notice, name, amount, balance));
    }
    syncMoney();
}

void OPlayerInfo::onTransferMoneyResult(DantaInChim& message) {
    const AccountChange change{message.readByte()};
    if (change == AccountChange::UserName) {
        userName = message.readString();
    } else if (change == AccountChange::PaymentScore) {
        const int score = message.readInt();
        if (!message.ranShort()) paymentScore = score;
    } else if (change == AccountChange::Safe) {
        const std::string notice = message.readString();
        const auto balances = readRecord<Balances>(message);
        const int figure = message.readInt();
        const int inSafe = message.readInt();
        if (message.ranShort()) return;
        safeFigure = figure;
        safeMoney = inSafe;
        setBalances(balances);
        ProfileHost::get().onMoneyTransferred();
        showMessageBox(notice);
    }
}

void OPlayerInfo::onCardPaymentResult(DantaInChim& message) {
    constexpr TextId kPaymentFailed{542};
    if (!message.readFlag()) {
        const std::string reason = message.readString();
        return showMessageBox(reason.empty() ? getText(kPaymentFailed) : reason);
    }
    const PaymentResult kind{message.readByte()};
    const std::optional<TextId> lead = receiptLead(kind);
    if (!lead && kind != PaymentResult::Worded) return;
    skipInts(message, 1);
    const int amount = message.readInt();
    const int balance = message.readInt();
    if (message.ranShort()) return;
    const std::string receipt = lead ? describeReceipt(*lead, amount, balance) : message.readString();
    setBalances({.money = balance, .secondMoney = secondMoney});
    showMessageBox(receipt);
}

void OPlayerInfo::onGiftCodeResult(DantaInChim& message) {
    enum class Status { Accepted = 0, Refused = 1 };
    constexpr TextId kRefused{62}, kRefusedEnd{63};
    const Status status{message.readByte()};
    if (status == Status::Refused) return showMessageBox(kRefused, message.readString(), kRefusedEnd);
    if (status != Status::Accepted) return;
    const auto gift = readRecord<Balances>(message);
    const auto balances = readRecord<Balances>(message);
    if (message.ranShort()) return;
    setBalances(balances);
    reportGift(gift);
}

}  // namespace kovrane
