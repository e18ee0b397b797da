#include "games/shedding/ShedOut.h"

#include <cmath>

#include "core/CardImages.h"
#include "engine/Actions.h"
#include "ui/SpriteBuilders.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

constexpr Rect kArea{{250, 204}, {300, 150}};
constexpr Vec2 kAside{250, 146};
constexpr float kStepAsideSeconds = 0.3f;
constexpr Color3B kDimmed{150, 150, 150};

constexpr float kLowestFan = 20;
constexpr float kFanHeights = 50;
constexpr float kJitter = 10;
constexpr float kShortestStep = 16;
constexpr float kStepSpread = 20;
// Kept free to the right of the last card's left edge.
constexpr float kRightMargin = 80;

}  // namespace

ShedOut::ShedOut() {
    setPosition(kArea.origin);
    setContentSize(kArea.size);
}

std::vector<Vec2> ShedOut::randomOffsets(int count) {
    using Utils::random01;
    const float baseY = std::trunc(random01() * kFanHeights) + kLowestFan;
    std::vector<Vec2> offsets;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) x += random01() * kStepSpread + kShortestStep;
        const float direction = random01() > 0.5f ? 1 : -1;
        offsets.push_back({x, baseY + std::trunc(direction * kJitter * random01())});
    }
    const float shift = std::floor((kArea.size.width - kRightMargin - x) * random01());
    for (Vec2& offset : offsets) offset.x += shift;
    return offsets;
}

std::vector<Rect> ShedOut::cardBoxes() const {
    std::vector<Rect> boxes;
    for (const engine::Node* card : getChildren()) {
        Rect box = card->getBoundingBox();
        box.origin += getPosition();
        boxes.push_back(box);
    }
    return boxes;
}

void ShedOut::stepAside() {
    runAction(engine::MoveTo::create(kStepAsideSeconds, kAside));
}

void ShedOut::stepBack() {
    stopAllActions();
    setPosition(kArea.origin);
}

int ShedOut::dimPlays() {
    for (engine::Node* card : getChildren()) card->setColor(kDimmed);
    return ++newestPlay_;
}

void ShedOut::addCard(CardByte card, Vec2 offset, int playNumber) {
    engine::Sprite* sprite = Utils::createSprite(this, getCardImagePath(card), offset, anchor::kBottomLeft);
    if (playNumber != newestPlay_) sprite->setColor(kDimmed);
}

void ShedOut::showPlays(const Trick& trick) {
    for (const Play& play : trick) {
        const CardBytes& cards = play.combo.cards;
        const int playNumber = dimPlays();
        const std::vector<Vec2> offsets = randomOffsets(static_cast<int>(cards.size()));
        for (std::size_t i = 0; i < cards.size(); ++i) addCard(cards[i], offsets[i], playNumber);
    }
}

}  // namespace kovrane
