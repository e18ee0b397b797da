#include "popups/notifications/NotificationActions.h"

#include "core/ComposeText.h"
#include "model/OPlayerInfo.h"

namespace kovrane {
namespace {

using Kind = NotificationKind;

// An order's first value is its state, which decides what the others mean.
constexpr std::size_t kArticle = 1;
// Where a placed and a ready order say that they await an answer.
constexpr std::size_t kPlacedFlag = 6;
constexpr std::size_t kReadyFlag = 5;

std::optional<NotificationAction> awaitedAnswer(const JoinedValues& values) {
    constexpr std::size_t kReadyValues = 8;
    if (values.text(0) == "0" && values.text(kPlacedFlag) == "1") return NotificationAction::AnswerWithValue;
    if (values.size() >= kReadyValues && values.text(0) == "2" && values.text(kReadyFlag) == "1")
        return NotificationAction::Answer;
    return std::nullopt;
}

// A payout tells of the money alone in words of its own, and of anything more in the words of a credit.
std::optional<std::string> payoutDetails(const JoinedValues& values, int money, int secondMoney) {
    constexpr TextId kMoneyPaid{502}, kMoneyAmount{503}, kMoneyBalance{504}, kMoneyEnd{505};
    constexpr std::size_t kSecondAmount = 4, kAmount = 5, kRemark = 6;
    const Balances added{.money = values.number(kAmount), .secondMoney = values.number(kSecondAmount)};
    if (added.secondMoney < 1) {
        if (added.money < 1) return std::nullopt;
        return composeText(kMoneyPaid, values.text(kArticle), kMoneyAmount, added.money, kMoneyBalance, money,
                           kMoneyEnd);
    }
    if (values.size() <= kRemark) return std::nullopt;
    return values.text(kRemark) +
           describeSecondMoneyCredit(added, {.money = money, .secondMoney = secondMoney});
}

std::optional<std::string> orderDetails(const JoinedValues& values, int money, int secondMoney) {
    constexpr TextId kReady{486}, kSerialIs{487}, kCodeIs{488}, kReadyEnd{489};
    constexpr std::size_t kCode = 2, kSerial = 3;
    if (values.size() <= kArticle) return std::nullopt;
    switch (values.number(0)) {
        case ONotification::kOrderPlaced:
            return composeText(TextId::OrderPlacedPrefix, values.text(kArticle), TextId::OrderPlacedSuffix);
        case ONotification::kOrderReady:
            if (values.size() <= kSerial) return std::nullopt;
            return composeText(kReady, values.text(kArticle), kSerialIs, values.text(kSerial), kCodeIs,
                               values.text(kCode), kReadyEnd);
        // Any other state pays money out.
        default: return payoutDetails(values, money, secondMoney);
    }
}

}  // namespace

std::vector<NotificationButton> notificationButtons(const ONotification& notification) {
    using enum NotificationAction;
    constexpr float kLastX = 656, kSecondLastX = 568, kAnswerX = 518;
    switch (Kind{notification.kind}) {
        case Kind::MoneyReceived:
        case Kind::OrderDelivered: return {{Dismiss, kLastX}};
        case Kind::Announcement: return {{Dismiss, kLastX}, {ShowDetails, kSecondLastX}};
        case Kind::FriendRequest: return {{ShowSender, kLastX}};
        case Kind::FriendAnswer: return {{Dismiss, kLastX, 3}, {ShowSender, kSecondLastX}};
        case Kind::Order:
            if (const auto answer = awaitedAnswer(JoinedValues(notification.data)))
                return {{ShowDetails, kLastX}, {*answer, kAnswerX}};
            return {{ShowDetails, kLastX}};
        default: return {};
    }
}

int senderOf(const ONotification& notification) {
    const JoinedValues values(notification.data);
    switch (Kind{notification.kind}) {
        case Kind::FriendRequest: return values.number(0);
        case Kind::FriendAnswer: return values.number(1);
        default: return 0;
    }
}

std::optional<std::string> detailsOf(const ONotification& notification, int money, int secondMoney) {
    const JoinedValues values(notification.data);
    const Kind kind{notification.kind};
    if (kind == Kind::Order) return orderDetails(values, money, secondMoney);
    if (kind == Kind::Announcement && values.size() > 1) return values.text(1);
    return std::nullopt;
}

int answerValueOf(const ONotification& notification) {
    constexpr std::size_t kValue = 5;
    return JoinedValues(notification.data).number(kValue);
}

void markAnswered(ONotification& notification, NotificationAction answer) {
    const std::size_t flag = answer == NotificationAction::AnswerWithValue ? kPlacedFlag : kReadyFlag;
    const std::string separator = getText(TextId::Semicolon).substr(0, 1);
    const JoinedValues values(notification.data);
    notification.data = values.text(0);
    for (std::size_t i = 1; i < values.size(); ++i)
        notification.data += separator + (i == flag ? "0" : values.text(i));
}

}  // namespace kovrane
