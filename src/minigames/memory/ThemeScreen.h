#pragma once

#include <optional>

#include "engine/Label.h"
#include "minigames/memory/CardBoard.h"
#include "minigames/memory/LevelSelect.h"
#include "minigames/memory/WinPopup.h"

namespace kovrane::memory {

// Everything of one theme: its level select and the level being played take turns, under the pause, win and
// lose popups.
class ThemeScreen : public engine::Node {
public:
    ThemeScreen(const Theme& theme, Callback<engine::Node*> onBack);

    void step();
    LevelSelect& getLevelSelect() const { return *levelSelect_; }

private:
    void buildHud();
    void buildPopups();

    void startLevel(int level);
    void stepRound(Round& round);
    void showTimeLeft(const Round& round);
    void showWin(const Round& round);
    void hidePopups();

    void onCardTouched(int card);
    void onPause();
    void onResume() { hidePopups(); }
    void onReplay() { startLevel(level_); }
    void onNextLevel() { startLevel(level_ + 1); }
    void onBackToLevels();

    const Theme& theme_;
    int level_ = 0;
    // Empty while the level select is shown.
    std::optional<Round> round_;

    RefPtr<engine::Node> hud_;
    RefPtr<engine::Label> levelLabel_;
    RefPtr<engine::Sprite> timeBar_;
    RefPtr<CardBoard> board_;
    RefPtr<LevelSelect> levelSelect_;
    RefPtr<Overlay> pausePopup_;
    RefPtr<WinPopup> winPopup_;
    RefPtr<Overlay> losePopup_;
};

}  // namespace kovrane::memory
