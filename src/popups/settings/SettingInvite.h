#pragma once

#include <string>

#include "core/GameType.h"
#include "ui/OList.h"
#include "ui/ToggleButtons.h"

namespace kovrane {

// The settings page on which the user ticks the games that others may invite them to.
class SettingInvite : public OList {
public:
    // One game and its check box. The row of GameType::None stands for all games.
    class SettingInviteItem : public OListItem {
    public:
        SettingInviteItem(GameType game, const std::string& name, bool checked, Callback<bool> onToggled);

        GameType getGame() const { return game_; }
        void setChecked(bool checked) { checkBox_->setSelected(checked); }

    private:
        GameType game_;
        RefPtr<OCheckBox> checkBox_;
    };

    SettingInvite();

    void setGameEnabled(GameType game, bool enabled);
    static bool isAllGamesEnabled();

private:
    void setAllGamesEnabled(bool enabled);

    RefPtr<SettingInviteItem> allGamesRow_;
};

}  // namespace kovrane
