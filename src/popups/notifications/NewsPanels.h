#pragma once

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// A header above two lines at most. It shows what was known at its last `reload`.
class NewsPanel : public engine::Node {
protected:
    // Leaves only the header.
    void clear(float headerX);
    // The next row, empty; null when the panel is full.
    engine::Node* addRow();

private:
    int rows_ = 0;
};

// The first featured events, each a link to its web page.
class EventList : public NewsPanel {
public:
    EventList() { reload(); }

    void reload();
};

// The first of the user's unread notifications.
class PlayerNotification : public NewsPanel {
public:
    PlayerNotification() { reload(); }

    void reload();
};

}  // namespace kovrane
