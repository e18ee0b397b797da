#include "popups/settings/SettingInvite.h"

#include "core/Hooks.h"
#include "popups/settings/SettingsPage.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Size kRowSize{kSettingsPageSize.width, 66};
constexpr Rect kPlate{0, 3, kRowSize.width, 60};
constexpr Vec2 kCheckBoxPosition{430, 10};

constexpr int kSettingsBits = 32;
constexpr std::uint32_t kAllGames = 0xFFFF;

// 0 for a game that has no bit: one beyond the word, or one whose place the sound switches have taken.
std::uint32_t bitOf(GameType game) {
    const int type = static_cast<int>(game);
    if (type < 1 || type > kSettingsBits) return 0;
    return (1u << (type - 1)) & ~(UserHooks::kEffectsOff | UserHooks::kMusicOff);
}

}  // namespace

SettingInvite::SettingInviteItem::SettingInviteItem(GameType game, const std::string& name, bool checked,
                                                    Callback<bool> onToggled)
    : game_(game) {
    setContentSize(kRowSize);
    drawSettingRow(*this, name, kPlate);
    checkBox_ = Utils::createCheckBox(
        this, {PathId::CheckOff, PathId::CheckOn, PathId::CheckOn, PathId::CheckOff}, kCheckBoxPosition,
        {this, [this, onToggled] { onToggled(checkBox_->isSelected()); }}, checked);
}

SettingInvite::SettingInvite() : OList(kSettingsPageSize) {
    allGamesRow_ = make<SettingInviteItem>(GameType::None, "All games", isAllGamesEnabled(),
                                           Callback<bool>{this, &SettingInvite::setAllGamesEnabled});
    addRow(allGamesRow_);
    for (const GameListEntry& entry : Ongvit::getInstance()->gameList) {
        const GameType game = entry.gameType;
        if (bitOf(game) == 0) continue;
        const Callback<bool> onToggled{this, [this, game](bool enabled) { setGameEnabled(game, enabled); }};
        addRow(make<SettingInviteItem>(game, entry.gameName, hasSettingBits(bitOf(game)), onToggled));
    }
    stackRows();
}

void SettingInvite::setGameEnabled(GameType game, bool enabled) {
    storeSettingBits(bitOf(game), enabled);
    allGamesRow_->setChecked(isAllGamesEnabled());
}

bool SettingInvite::isAllGamesEnabled() {
    return hasSettingBits(kAllGames);
}

void SettingInvite::setAllGamesEnabled(bool enabled) {
    for (SettingInviteItem* row : getRows<SettingInviteItem>()) {
        storeSettingBits(bitOf(row->getGame()), enabled);
        row->setChecked(enabled);
    }
}

}  // namespace kovrane
