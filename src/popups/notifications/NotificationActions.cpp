#include "popups/notifications/NotificationActions.h"

#include "core/ComposeText.h"

namespace kovrane {
namespace {

enum class Kind {
    MoneyReceived = 1,
    Announcement = 2,
    FriendRequest = 21,
    FriendAnswer = 22,
    Order = 50,
    OrderDelivered = 52,
};

// An order's first value, which decides what the others mean. Any other state pays money out.
constexpr int kOrderPlaced = 0;
constexpr int kOrderReady = 2;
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

std::optional<std::string> payoutDetails(const JoinedValues& values, int money, int secondMoney) {
    constexpr std::size_t kSecondAmount = 4, kAmount = 5, kRemark = 6;
    const int secondAmount = values.number(kSecondAmount);
    const int amount = values.number(kAmount);
    if (secondAmount < 1) {
        if (amount < 1) return std::nullopt;
        return composeText(TextId{502}, values.text(kArticle), TextId{503}, amount, TextId{504}, money,
                           TextId{505});
    }
    if (values.size() <= kRemark) return std::nullopt;
    const std::string remark = values.text(kRemark);
    if (amount < 1)
        return composeText(remark, TextId{499}, secondAmount, TextId{500}, secondMoney, TextId{501});
    return composeText(remark, TextId{506}, secondAmount, TextId{507}, amount, TextId{508}, secondMoney,
                       TextId{509}, money, TextId{510});
}

std::optional<std::string> orderDetails(const JoinedValues& values, int money, int secondMoney) {
    constexpr std::size_t kCode = 2, kSerial = 3;
    if (values.size() <= kArticle) return std::nullopt;
    switch (values.number(0)) {
        case kOrderPlaced:
            return composeText(TextId::OrderPlacedPrefix, values.text(kArticle), TextId::OrderPlacedSuffix);
        case kOrderReady:
            if (values.size() <= kSerial) return std::nullopt;
            return composeText(TextId{486}, values.text(kArticle), TextId{487}, values.text(kSerial),
                               TextId{488}, values.text(kCode), TextId{489});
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
    }
    return {};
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
