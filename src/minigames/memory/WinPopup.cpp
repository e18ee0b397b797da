#include "minigames/memory/WinPopup.h"

#include "ui/SpriteBuilders.h"

namespace kovrane::memory {
namespace {

constexpr const char* kFullStar = "image_memory_star_1.png";
constexpr const char* kEmptyStar = "image_memory_star_0.png";
constexpr std::array<Vec2, kMaxStars> kStarPositions{{{285, 303}, {400, 333}, {515, 303}}};
constexpr int kStepsPerStar = 20;

}  // namespace

WinPopup::WinPopup() {
    for (int i = 0; i < kMaxStars; ++i) {
        stars_[i] = Utils::createSprite(this, kFullStar, kStarPositions[i], anchor::kCenter);
    }
}

void WinPopup::showStars(int earned) {
    for (int i = 0; i < kMaxStars; ++i) {
        stars_[i]->setTexture(i < earned ? kFullStar : kEmptyStar);
        stars_[i]->setVisible(false);
    }
    stepsShown_ = 0;
    setVisible(true);
}

void WinPopup::step() {
    if (stepsShown_ == kMaxStars * kStepsPerStar) return;
    if (++stepsShown_ % kStepsPerStar == 0) stars_[stepsShown_ / kStepsPerStar - 1]->setVisible(true);
}

}  // namespace kovrane::memory
