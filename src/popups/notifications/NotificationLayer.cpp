#include "popups/notifications/NotificationLayer.h"

namespace kovrane {
namespace {

constexpr PathId kEventsBackground{50};
constexpr PathId kNotificationsBackground{51};

}  // namespace

NotificationLayer::NotificationLayer(Mode mode)
    : PopupFrame(mode == Mode::Events ? kEventsBackground : kNotificationsBackground), mode_(mode) {
    events_ = add<NotificationEvent>(kNotificationListFrame);
    notifications_ = add<NotificationList>();
    notifications_->setVisible(false);
    addCloseButton(Closing::GoBack);
}

void NotificationLayer::showEvents(const std::vector<OEvent>& events) {
    events_->setData(events);
    events_->setVisible(true);
    notifications_->setVisible(false);
}

void NotificationLayer::showNotifications(const Notifications& notifications, int page) {
    notifications_->setData(page, notifications);
    events_->setVisible(false);
    notifications_->setVisible(true);
}

}  // namespace kovrane
