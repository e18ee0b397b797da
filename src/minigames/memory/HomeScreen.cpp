#include "minigames/memory/HomeScreen.h"

#include <algorithm>

#include "minigames/memory/Controls.h"
#include "ui/SpriteBuilders.h"

namespace kovrane::memory {
namespace {

constexpr Vec2 kHeroCorner{41, 222};
constexpr Vec2 kBeastsCorner{494, 222};
constexpr Vec2 kCloudPosition{137, 427};

constexpr float kTitleStartScale = 0.1f;
constexpr float kTitleScaleStep = 0.02f;
constexpr int kTitleOpacityStep = 3;

}  // namespace

HomeScreen::HomeScreen(const Callback<const Theme&>& onThemeSelected, Callback<engine::Node*> onBack) {
    Utils::createSprite(this, "bg_home.png", {}, anchor::kBottomLeft);
    titles_ = {addTitle("text_hero.png", kHeroCorner), addTitle("text_beasts.png", kBeastsCorner)};
    cloud_ = Utils::createSprite(this, "image_cloud.png", kCloudPosition, anchor::kBottomLeft);
    addCornerButton(this, "back", std::move(onBack));
    for (const Theme& theme : kThemes) {
        Utils::createButton(this, theme.button, theme.buttonPosition,
                            [onThemeSelected, &theme] { onThemeSelected(theme); });
    }
}

// A title grows about its centre until its corner stands at the given point.
engine::Sprite* HomeScreen::addTitle(const char* image, Vec2 corner) {
    engine::Sprite* title = Utils::createSprite(this, image, {}, anchor::kCenter);
    title->setPosition(corner + title->getContentSize().center());
    title->setOpacity(0);
    title->setScale(kTitleStartScale);
    return title;
}

void HomeScreen::step() {
    for (const auto& title : titles_) {
        title->setScale(std::min(1.0f, title->getScale() + kTitleScaleStep));
        title->setOpacity(std::min(255, title->getOpacity() + kTitleOpacityStep));
    }
    cloud_->setPositionX(drift_.advance(cloud_->getPositionX()));
}

}  // namespace kovrane::memory
