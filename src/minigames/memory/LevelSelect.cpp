#include "minigames/memory/LevelSelect.h"

#include "engine/LabelAtlas.h"
#include "minigames/memory/Controls.h"
#include "minigames/memory/Levels.h"
#include "minigames/memory/Sounds.h"
#include "minigames/memory/Storage.h"
#include "ui/SpriteBuilders.h"

namespace kovrane::memory {
namespace {

constexpr Vec2 kLevelButtonsPosition{54, 6};
constexpr std::array<float, kLevelsPerPage> kLevelButtonXs{38, 198, 358, 518};
constexpr Vec2 kPreviousPosition{0, 42};
constexpr Vec2 kNextPosition{746, 42};

constexpr Vec2 kNumberPosition{68, 81};
constexpr int kDigitWidth = 22;
constexpr int kDigitHeight = 32;

constexpr float kBobHeight = 20;
constexpr float kRiseStep = 0.1f;
constexpr float kFallStep = 0.3f;

}  // namespace

LevelSelect::LevelSelect(const Theme& theme, Callback<int> onLevelSelected, Callback<engine::Node*> onBack)
    : theme_(theme),
      onLevelSelected_(std::move(onLevelSelected)),
      bob_{theme.restHeight, theme.restHeight + kBobHeight, kRiseStep, kFallStep} {
    addCornerButton(this, "back", std::move(onBack));
    picture_ = Utils::createSprite(this, theme.picture, theme.picturePosition, anchor::kBottomLeft);
    levelButtons_ = add<engine::Node>();
    levelButtons_->setPosition(kLevelButtonsPosition);
    addLitButton(this, "previous", kPreviousPosition, {this, &LevelSelect::onPreviousPage});
    addLitButton(this, "next", kNextPosition, {this, &LevelSelect::onNextPage});
    setPageOf(loadProgress(theme).getFirstUnwonLevel());
    showLevelPage();
}

void LevelSelect::setPageOf(int level) {
    page_ = getPageOf(level);
}

void LevelSelect::showLevelPage() {
    setVisible(true);
    levelButtons_->removeAllChildren();
    const Progress progress = loadProgress(theme_);
    int level = page_ * kLevelsPerPage;
    for (const float x : kLevelButtonXs) {
        if (++level <= getLevelCount()) addLevelButton(level, {x, 0}, progress);
    }
}

void LevelSelect::addLevelButton(int level, Vec2 position, const Progress& progress) {
    const bool isOpen = progress.isOpen(level);
    const std::string look = isOpen ? std::to_string(progress.getStars(level)) : "none";
    OScalButon* button = Utils::createButton(levelButtons_, "button_memory_level_" + look + ".png", position,
                                             {this, [this, level] { onLevelSelected_(level); }});
    button->setEnabled(isOpen);

    auto* number = button->add<engine::LabelAtlas>(std::to_string(level), "font_memory_digital_3.png",
                                                   kDigitWidth, kDigitHeight, '0');
    number->setAnchorPoint(anchor::kCenter);
    number->setPosition(kNumberPosition);
}

void LevelSelect::turnToPage(int page) {
    // Past the last full page there is one more, empty, page to turn to.
    if (page < 0 || page > getLevelCount() / kLevelsPerPage) return;
    page_ = page;
    showLevelPage();
    play(Sound::TurnPage);
}

void LevelSelect::step() {
    picture_->setPositionY(bob_.advance(picture_->getPositionY()));
}

}  // namespace kovrane::memory
