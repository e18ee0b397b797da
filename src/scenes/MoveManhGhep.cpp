#include "scenes/MoveManhGhep.h"

#include <cmath>

#include "engine/Actions.h"
#include "ui/OLayer.h"
#include "ui/Placement.h"
#include "ui/SpriteBuilders.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

constexpr PathId kPieceShape{1046};
constexpr PathId kPicture{1047};
constexpr PathId kHint{1048};

constexpr int kPieceCount = 3;
constexpr Vec2 kHintPosition{73, -80};
constexpr Vec2 kFirstHome{6, -55};
constexpr float kPiecePitch = 86;
constexpr float kTolerance = 5;
constexpr float kReturnSeconds = 0.5f;

Vec2 homeOf(int piece) {
    return kFirstHome + Vec2{piece * kPiecePitch, 0};
}

// A piece cut at these coordinates lies wholly inside the picture.
int randomCutX() {
    return Utils::randomInt(9, 254);
}

int randomCutY() {
    return Utils::randomInt(12, 200);
}

}  // namespace

// The last piece is always a decoy.
MoveManhGhep::MoveManhGhep() : correctPiece_(Utils::randomInt(0, kPieceCount - 1)) {
    const engine::Sprite* picture = Utils::createSprite(this, kPicture, {}, anchor::kBottomLeft);
    setContentSize(picture->getContentSize());
    Utils::createSprite(this, kHint, kHintPosition, anchor::kBottomLeft);
    hole_ =
        Utils::createSprite(this, kPieceShape, {homeOf(correctPiece_).x, randomCutY()}, anchor::kBottomLeft);

    const engine::Image& source = *picture->getTexture()->getImage();
    const engine::Image& shape = *hole_->getTexture()->getImage();
    for (int index = 0; index < kPieceCount; ++index) {
        const Vec2 cut = index == correctPiece_ ? hole_->getPosition() : Vec2{randomCutX(), randomCutY()};
        auto* piece = add<engine::Sprite>(engine::Texture2D::createWithImage(source.cutByMask(shape, cut)));
        piece->setAnchorPoint(anchor::kBottomLeft);
        piece->setPosition(homeOf(index));
        pieces_.emplace_back(piece);
    }
    listenForTouches(Touches::Swallow);
}

bool MoveManhGhep::fitsHole(int piece) const {
    const Vec2 miss = pieces_[piece]->getPosition() - hole_->getPosition();
    return piece == correctPiece_ && std::abs(miss.x) < kTolerance && std::abs(miss.y) < kTolerance;
}

bool MoveManhGhep::onTouchBegan(const engine::Touch& touch) {
    if (solved_ || !isShownAt(*this, touch.getLocation())) return false;
    lastPoint_ = convertTouchToNodeSpace(touch);
    for (int index = 0; index < kPieceCount; ++index) {
        if (!OLayer::hitTestChild(*pieces_[index], lastPoint_)) continue;
        draggedPiece_ = index;
        // It may be caught on its way home.
        pieces_[index]->stopAllActions();
        return true;
    }
    return false;
}

void MoveManhGhep::onTouchMoved(const engine::Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    engine::Sprite& piece = *pieces_[draggedPiece_];
    piece.setPosition(piece.getPosition() + point - std::exchange(lastPoint_, point));
}

void MoveManhGhep::onTouchEnded(const engine::Touch&) {
    engine::Sprite& piece = *pieces_[draggedPiece_];
    if (!fitsHole(draggedPiece_)) {
        return piece.runAction(engine::MoveTo::create(kReturnSeconds, homeOf(draggedPiece_)));
    }
    piece.setVisible(false);
    hole_->setVisible(false);
    solved_ = true;
}

}  // namespace kovrane
