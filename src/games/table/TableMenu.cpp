#include "games/table/TableMenu.h"

#include "model/hosts/TablePopupHost.h"
#include "ui/ButtonBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr Rect kMenuBox{714, 336, 84, 100};
constexpr PathId kBackground{70};
constexpr PathId kSettingsButton{202};
constexpr PathId kStandUpButton{203};
constexpr PathId kStandUpButtonForViewer{204};
constexpr Vec2 kStandUpPosition{0, 51};
constexpr Vec2 kSettingsPosition{0, 5};

}  // namespace

TableMenu::TableMenu(bool userSits, bool hasSettingsEntry, ClickCallback onStandUp)
    : LayerOption([](engine::Node* menu) { menu->removeFromParent(); }, kMenuBox.size) {
    setPosition(kMenuBox.origin);
    // The plate is the same with one entry or two, and a touch anywhere on it closes the menu.
    Utils::createSprite(this, kBackground, {}, anchor::kBottomLeft);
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
