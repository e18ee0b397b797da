#pragma once

#include <vector>

#include "model/records/Notifications.h"
#include "ui/OList.h"

namespace kovrane {

// The list of events. A click on one opens its web page.
class NotificationEvent : public OList {
public:
    // An event's icon and title. It looks the same when it is pressed.
    class NotificationEventItem : public OListItem {
    public:
        explicit NotificationEventItem(const OEvent& event);
    };

    explicit NotificationEvent(Rect frame);

    void setData(const std::vector<OEvent>& events);
};

}  // namespace kovrane
