#pragma once

#include <memory>

#include "engine/Label.h"
#include "popups/common/ActionRow.h"
#include "popups/common/PagedList.h"
#include "popups/notifications/NotificationActions.h"

namespace kovrane {

// Where the popup has its two lists.
inline constexpr Rect kNotificationListFrame{40, 49, 721, 327};

// One page of the user's notifications. A click marks one as read and offers its buttons.
class NotificationList : public PagedList {
public:
    // A notification's two lines, the first of them bold while it is unread.
    class NotificationItem : public ActionRow {
    public:
        explicit NotificationItem(std::shared_ptr<ONotification> notification);

        ONotification& getNotification() const { return *notification_; }
        // Tells the server and lowers the unread count, unless it is read already.
        void markRead();

    private:
        void showDescription();

        std::shared_ptr<ONotification> notification_;
        RefPtr<engine::Label> description_;
    };
    using NotificationPage = PageRow;

    NotificationList();

    void setData(int page, const Notifications& notifications);

private:
    void onRowClicked(ActionTouch* touch);
    void buildActionBar(NotificationItem& row);
    void perform(NotificationAction action, NotificationItem& row);
    void answer(NotificationAction answer, NotificationItem& row);
    void dismiss(double notificationId);
};

}  // namespace kovrane
