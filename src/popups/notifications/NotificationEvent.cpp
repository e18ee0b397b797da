#include "popups/notifications/NotificationEvent.h"

#include "core/ExternalLinks.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Size kRowSize{509, 54};
constexpr Color3B kTitleColor{252, 243, 2};
constexpr Vec2 kTitlePosition{96, 27};
constexpr PathId kIcon{406};
constexpr Vec2 kIconPosition{33, 12};

}  // namespace

NotificationEvent::NotificationEventItem::NotificationEventItem(const OEvent& event) {
    setContentSize(kRowSize);
    Utils::createLabel(this, event.title, RFonts::kRegular, kTitleColor, RFonts::kSize, kTitlePosition,
                       anchor::kLeft);
    Utils::createSprite(this, kIcon, kIconPosition, anchor::kBottomLeft);
}

NotificationEvent::NotificationEvent(Rect frame) : OList(frame.size) {
    setPosition(frame.origin);
}

void NotificationEvent::setData(const std::vector<OEvent>& events) {
    clearRows();
    for (const OEvent& event : events)
        addRow(make<NotificationEventItem>(event), [link = event.link] { openURLWithNames(link); });
    stackRows();
}

}  // namespace kovrane
