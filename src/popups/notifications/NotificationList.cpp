#include "popups/notifications/NotificationList.h"

#include <limits>

#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PageRow::Layout kPageRow{.size = {528, 54}, .firstNumber = 1};
constexpr float kPageRowX = 100;

constexpr Color3B kUnreadColor{252, 243, 2};
constexpr Color3B kReadColor{254, 247, 171};
constexpr Vec2 kDescriptionPosition{86, 36};
constexpr Vec2 kSecondLinePosition{86, 15};
constexpr PathId kIcon{405};
constexpr Vec2 kIconPosition{32, 13};

constexpr TextId kAnswerSent{1020};

PathId buttonOf(NotificationAction action) {
    switch (action) {
        case NotificationAction::Dismiss: return PathId{185};
        case NotificationAction::ShowDetails:
        case NotificationAction::ShowSender: return PathId{184};
        case NotificationAction::AnswerWithValue: return PathId{1038};
        case NotificationAction::Answer: return PathId{1039};
    }
    return PathId::Fallback;
}

// An answer has only 32 bits for the id. One that does not fit must not name another notification.
int narrowId(double id) {
    using Limits = std::numeric_limits<int>;
    return id >= Limits::min() && id <= Limits::max() ? static_cast<int>(id) : Limits::min();
}

}  // namespace

NotificationList::NotificationItem::NotificationItem(std::shared_ptr<ONotification> notification)
    : ActionRow(Look{}), notification_(std::move(notification)) {
    showDescription();
    Utils::createLabel(this, notification_->text, RFonts::kRegular, kReadColor, RFonts::kSize - 6,
                       kSecondLinePosition, anchor::kLeft);
    Utils::createSprite(this, kIcon, kIconPosition, anchor::kBottomLeft);
}

void NotificationList::NotificationItem::showDescription() {
    if (description_) description_->removeFromParent();
    const bool isRead = notification_->isRead;
    description_ = Utils::createLabel(
        this, notification_->describe(), isRead ? RFonts::kRegular : RFonts::kBold,
        isRead ? kReadColor : kUnreadColor, RFonts::kSize, kDescriptionPosition, anchor::kLeft);
}

void NotificationList::NotificationItem::markRead() {
    if (notification_->isRead) return;
    Ongvit::getInstance()->sendRequest258(notification_->id);
    notification_->isRead = true;
    showDescription();
    OPlayerInfo::getInstance()->markNotificationRead();
}

NotificationList::NotificationList() : PagedList(kNotificationListFrame, kPageRowX) {}

void NotificationList::setData(int page, const Notifications& notifications) {
    clearRows();
    for (const auto& notification : notifications)
        addRow(make<NotificationItem>(notification), {this, &NotificationList::onRowClicked});
    const auto request = [](int wanted) { Ongvit::getInstance()->getNotifications(wanted); };
    finishPage(make<NotificationPage>(kPageRow, page, request));
}

void NotificationList::onRowClicked(ActionTouch* touch) {
    auto* row = touch->getNode<NotificationItem>();
    buildActionBar(*row);
    row->markRead();
}

void NotificationList::buildActionBar(NotificationItem& row) {
    engine::Node* bar = row.openActionBar();
    for (const NotificationButton& button : notificationButtons(row.getNotification())) {
        // The row is the target, so that it outlives a click that removes it.
        Utils::createButton(bar, buttonOf(button.action), {button.x, button.y},
                            {&row, [this, &row, action = button.action] { perform(action, row); }});
    }
}

void NotificationList::perform(NotificationAction action, NotificationItem& row) {
    const ONotification& notification = row.getNotification();
    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    switch (action) {
        case NotificationAction::Dismiss: return dismiss(notification.id);
        case NotificationAction::ShowSender:
            if (const int sender = senderOf(notification)) Ongvit::getInstance()->getPlayerDetail(sender);
            return;
        case NotificationAction::ShowDetails:
            if (const auto details = detailsOf(notification, user.money, user.secondMoney))
                showMessageBox(*details);
            return;
        case NotificationAction::Answer:
        case NotificationAction::AnswerWithValue: return answer(action, row);
    }
}

void NotificationList::answer(NotificationAction answer, NotificationItem& row) {
    ONotification& notification = row.getNotification();
    markAnswered(notification, answer);
    buildActionBar(row);
    const int id = narrowId(notification.id);
    if (answer == NotificationAction::AnswerWithValue) {
        Ongvit::getInstance()->sendRequest230WithValue(answerValueOf(notification), id);
        showMessageBox(kAnswerSent);
    } else {
        Ongvit::getInstance()->sendRequest230(id);
        showMessageBox(TextId::RequestSent);
    }
}

void NotificationList::dismiss(double notificationId) {
    Ongvit::getInstance()->sendRequest257(notificationId);
    std::erase_if(OPlayerInfo::getInstance()->notifications,
                  [&](const auto& notification) { return notification->id == notificationId; });
    for (NotificationItem* row : getRows<NotificationItem>()) {
        if (row->getNotification().id == notificationId) row->removeFromParent();
    }
    restack();
}

}  // namespace kovrane
