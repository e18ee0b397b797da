#pragma once

#include <vector>

#include "popups/common/PopupFrame.h"
#include "popups/notifications/NotificationEvent.h"
#include "popups/notifications/NotificationList.h"

namespace kovrane {

// The popup that shows either the events or a page of the user's notifications.
class NotificationLayer : public PopupFrame {
public:
    // Chooses the background, which carries the title.
    enum class Mode { Notifications, Events };

    explicit NotificationLayer(Mode mode);

    Mode getMode() const { return mode_; }
    void showEvents(const std::vector<OEvent>& events);
    void showNotifications(const Notifications& notifications, int page);

private:
    Mode mode_;
    RefPtr<NotificationEvent> events_;
    RefPtr<NotificationList> notifications_;
};

}  // namespace kovrane
