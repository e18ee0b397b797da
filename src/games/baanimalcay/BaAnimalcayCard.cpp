#include "games/baanimalcay/BaAnimalcayCard.h"

#include <algorithm>

#include "core/CardImages.h"
#include "core/RSound.h"
#include "engine/Actions.h"
#include "ui/ImageFile.h"
#include "ui/OLayer.h"
#include "utils/Reversed.h"

namespace kovrane {
namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr float kHalfTurnSeconds = 0.2F;

// Keeps the card where it is.
void reanchor(engine::Node& card, Vec2 anchor) {
    const float shift = (anchor.x - card.getAnchorPoint().x) * card.getContentSize().width;
    card.setAnchorPoint(anchor);
    card.setPositionX(card.getPositionX() + shift);
}

}  // namespace

BaAnimalcayCard::BaAnimalcayCard(const RowLayout& layout) : CardRow(layout) {
    listenForTouches(Touches::Swallow);
}

void BaAnimalcayCard::clear() {
    CardRow::clear();
    dealtCards_.clear();
    heldCard_.reset();
}

void BaAnimalcayCard::addCard(CardByte card) {
    stacked_ = false;
    engine::Sprite* back = appendCard(kFaceDownCard, stepFor(card));
    if (card != kFaceDownCard) dealtCards_.push_back({back, card});
}

Rect BaAnimalcayCard::reach() const {
    return {0, 0, getContentSize().width, 2 * getContentSize().height};
}

bool BaAnimalcayCard::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!getParentVisible() || !reach().containsPoint(point)) return false;
    if (stacked_) beginCardDrag(point);
    return true;
}

void BaAnimalcayCard::onTouchMoved(const engine::Touch& touch) {
    if (heldCard_) heldCard_->setPosition(convertTouchToNodeSpace(touch) - grabOffset_);
}

void BaAnimalcayCard::onTouchEnded(const engine::Touch&) {
    if (heldCard_) {
        endCardDrag();
    } else if (!stacked_ && mayPeek_ && mayPeek_()) {
        stackCards();
    }
}

void BaAnimalcayCard::stackCards() {
    stacked_ = true;
    for (int index = 0; const DealtCard& card : dealtCards_) stackAndTurn(card, index++);
}

// The cards pile up one unit apart, narrow to nothing about their middle, and widen again with their faces.
void BaAnimalcayCard::stackAndTurn(const DealtCard& card, int index) {
    using namespace engine;
    Sprite* sprite = card.sprite;
    const ImageFile face = getCardImagePath(card.face);
    sprite->runAction(Sequence::create({
        MoveTo::create(kSlideSeconds, {index, 0}),
        CallFunc::create({sprite, [sprite] { reanchor(*sprite, anchor::kBottom); }}),
        ScaleTo::create(kHalfTurnSeconds, 0, 1),
        CallFunc::create({sprite, [sprite, face] { sprite->setTexture(face.load()); }}),
        ScaleTo::create(kHalfTurnSeconds, 1, 1),
        CallFunc::create({sprite, [sprite] { reanchor(*sprite, anchor::kBottomLeft); }}),
    }));
}

void BaAnimalcayCard::beginCardDrag(Vec2 point) {
    for (const DealtCard& card : Utils::reversed(dealtCards_)) {
        if (!OLayer::hitTestChild(*card.sprite, point)) continue;
        heldCard_ = card.sprite.get();
        grabOffset_ = point - heldCard_->getPosition();
        return;
    }
}

void BaAnimalcayCard::endCardDrag() {
    const RefPtr<engine::Node> card = std::exchange(heldCard_, nullptr);
    playEffect(PathId::ClickSound);
    const Rect box = card->getBoundingBox();
    if (box.getMinX() >= 0 && box.getMaxX() <= reach().getMaxX() && box.getMaxY() >= 0 &&
        box.getMaxY() <= reach().getMaxY()) {
        return;
    }
    const auto index = std::ranges::find(getChildren(), card) - getChildren().begin();
    card->runAction(engine::MoveTo::create(kSlideSeconds, {index * layout().cardStep, 0}));
}

}  // namespace kovrane
