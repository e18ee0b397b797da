#include "popups/settings/SettingCommon.h"

#include "core/Hooks.h"
#include "core/RSound.h"
#include "model/OGame.h"
#include "popups/settings/ListFunctions.h"
#include "popups/settings/SettingsPage.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kSwitchOff{110};
constexpr PathId kSwitchOn{111};

constexpr Size kRowSize{kSettingsPageSize.width, 56};
constexpr float kEffectsY = 179;
constexpr float kMusicY = 119;
constexpr Vec2 kSwitchOffset{396, 9};
constexpr Vec2 kShortcutsPosition{94, 2};

}  // namespace

SettingCommon::SettingCommon(Callback<> onShortcutChosen) {
    setContentSize(kSettingsPageSize);
    addSwitch("Sound effects", UserHooks::kEffectsOff, kEffectsY);
    addSwitch("Music", UserHooks::kMusicOff, kMusicY);
    if (OGame::getInstance()->getBoard()) return;
    add<ListFunctions>(std::move(onShortcutChosen))->setPosition(kShortcutsPosition);
}

void SettingCommon::addSwitch(const std::string& caption, std::uint32_t offBit, float y) {
    drawSettingRow(*this, caption, {Vec2{0, y}, kRowSize});
    // `setSelected(true)` shows the first of the two pictures.
    OButtonSelect* toggle =
        Utils::createSelectButton(this, kSwitchOn, kSwitchOff, Vec2{0, y} + kSwitchOffset, {});
    toggle->setSelected(!hasSettingBits(offBit));
    const auto flip = [toggle, offBit] {
        const bool isOn = toggle->isSelected();
        storeSettingBits(offBit, !isOn);
        toggle->setSelected(isOn);
        if (hasSettingBits(UserHooks::kMusicOff)) RSound::getInstance()->stopMusic();
    };
    toggle->setCallback({toggle, flip});
}

}  // namespace kovrane
