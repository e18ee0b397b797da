#include "games/table/TableMenu.h"

#include "model/hosts/TablePopupHost.h"
#include "ui/ButtonBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr Rect kMenuBox{714, 336, 84, 100};
constexpr PathId kBackground{70};
constexpr Rect kBackgroundInsets{12, 12, 60, 76};
// What the background loses at the bottom when the settings entry is not there.
constexpr float kEntryPitch = 46;
constexpr PathId kSettingsButton{202};
constexpr PathId kStandUpButton{203};
constexpr PathId kStandUpButtonForViewer{204};
constexpr Vec2 kStandUpPosition{0, 51};
constexpr Vec2 kSettingsPosition{0, 5};

}  // namespace

TableMenu::TableMenu(bool userSits, bool hasSettingsEntry, ClickCallback onStandUp)
    : LayerOption([](engine::Node* menu) { menu->removeFromParent(); }, kMenuBox.size) {
    setPosition(kMenuBox.origin);
    const float bottom = hasSettingsEntry ? 0 : kEntryPitch;
    Utils::createSprite9(this, kBackground, kBackgroundInsets,
                         {kMenuBox.size.width, kMenuBox.size.height - bottom}, {0, bottom},
                         anchor::kBottomLeft);
    Utils::createButton(this, userSits ? kStandUpButton : kStandUpButtonForViewer, kStandUpPosition,
                        std::move(onStandUp));
    if (hasSettingsEntry) {
        Utils::createButton(this, kSettingsButton, kSettingsPosition,
                            {this, &TableMenu::onMenuSettingsClicked});
    }
}

void TableMenu::onMenuSettingsClicked() {
    TablePopupHost::get().openSettings();
    removeFromParent();
}

}  // namespace kovrane
