#pragma once

#include <string>

#include "engine/Sprite.h"
#include "popups/common/SelectableRow.h"
#include "ui/CountBadge.h"

namespace kovrane {

// A row of either chat list: a name and the number of unread lines. Touching or selecting it reads them.
class ChatRow : public SelectableRow {
public:
    void setSelected(bool selected) override;
    void setPressed(bool pressed) override;
    void refreshBadge() { badge_->setCount(countUnread()); }

protected:
    // The badge's usual place, which leaves the end of the row free.
    static constexpr Vec2 kBadgePosition{279, 32};

    ChatRow(const std::string& name, Vec2 namePosition);

    void setLit(bool lit);
    void moveBadge(Vec2 center) { badge_->setPosition(center); }

private:
    virtual int countUnread() const = 0;
    virtual void markRead() = 0;
    void read();

    RefPtr<engine::Sprite> background_;
    RefPtr<CountBadge> badge_;
};

}  // namespace kovrane
