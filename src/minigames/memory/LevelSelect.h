#pragma once

#include "engine/Sprite.h"
#include "minigames/memory/Progress.h"
#include "minigames/memory/Swing.h"
#include "minigames/memory/Theme.h"

namespace kovrane::memory {

// The levels of a theme, a page at a time, in front of its bobbing picture.
class LevelSelect : public engine::Node {
public:
    // Opens on the page of the first level that has not been won.
    LevelSelect(const Theme& theme, Callback<int> onLevelSelected, Callback<engine::Node*> onBack);

    // Shows the page with the stars as they are saved now.
    void showLevelPage();
    void setPageOf(int level);
    void step();

    bool isPictureRising() const { return bob_.rising; }
    void setPictureRising(bool rising) { bob_.rising = rising; }

private:
    void addLevelButton(int level, Vec2 position, const Progress& progress);
    void onNextPage() { turnToPage(page_ + 1); }
    void onPreviousPage() { turnToPage(page_ - 1); }
    void turnToPage(int page);

    const Theme& theme_;
    Callback<int> onLevelSelected_;
    RefPtr<engine::Sprite> picture_;
    RefPtr<engine::Node> levelButtons_;
    Swing bob_;
    int page_ = 0;
};

}  // namespace kovrane::memory
