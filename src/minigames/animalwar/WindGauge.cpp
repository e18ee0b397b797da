#include "minigames/animalwar/WindGauge.h"

#include <cstdlib>

#include "engine/Actions.h"
#include "minigames/animalwar/rules/Match.h"
#include "ui/SpriteBuilders.h"

namespace kovrane::animalwar {
namespace {

constexpr Vec2 kLeftArrowPosition{355.333f, 418};
constexpr Vec2 kRightArrowPosition{444.667f, 418};
constexpr std::uint8_t kArrowOpacity = 200;
constexpr int kBlinkSeconds = 30;
constexpr float kBarPictureWidth = 64;
constexpr Size kFullBar{42.667f, 9.333f};

}  // namespace

WindGauge::WindGauge() {
    Utils::createSprite(this, "bg_wind.png", {400, 385.333f}, {0.5f, 0});
    arrow_ = add<engine::Sprite>();
    arrow_->setOpacity(kArrowOpacity);
    bar_ = add<engine::Sprite>();
    bar_->setPosition({400, 392.667f});
    setWind(0);
}

void WindGauge::setWind(int wind) {
    // A blink that went on would bring the arrow back in a calm.
    arrow_->stopAllActions();
    arrow_->setVisible(wind != 0);
    bar_->setVisible(wind != 0);
    if (wind == 0) return;

    const bool rightward = wind > 0;
    arrow_->setTexture(rightward ? "image_wind_right.png" : "image_wind_left.png");
    arrow_->setPosition(rightward ? kRightArrowPosition : kLeftArrowPosition);
    arrow_->runAction(engine::Blink::create(kBlinkSeconds, kBlinkSeconds));

    const float length = kFullBar.width * std::abs(wind) / Match::kStrongestWind;
    bar_->setTexture(rightward ? "bg_wind_right.png" : "bg_wind_left.png");
    bar_->setAnchorPoint(rightward ? Vec2{0, 0} : Vec2{1, 0});
    bar_->setTextureRect({rightward ? 0 : kBarPictureWidth - length, 0, length, kFullBar.height});
}

}  // namespace kovrane::animalwar
