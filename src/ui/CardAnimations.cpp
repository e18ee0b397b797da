#include "ui/CardAnimations.h"

#include "engine/Actions.h"
#include "engine/Guard.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr float kCardSpacing = 24;
constexpr float kTripSeconds = 1;

}  // namespace

using engine::CallFunc;
using engine::MoveTo;
using engine::Sequence;

void CardDeal::deal(const engine::Vector<engine::Node>& cards, const Pose& from, const Pose& to,
                    float durationMs, Callback<CardDeal*> onArrival) {
    onArrival_ = std::move(onArrival);
    layoutCards(cards);
    fly(from, to, durationMs / 1000);
}

void CardDeal::layoutCards(const engine::Vector<engine::Node>& cards) {
    for (int index = 0; engine::Node * card : cards) {
        if (!card) continue;
        card->setAnchorPoint(anchor::kBottomLeft);
        card->setPosition({index++ * kCardSpacing, 0});
        setContentSize(card->getContentSize());
        addChild(card);
    }
}

void CardDeal::fly(const Pose& from, const Pose& to, float seconds) {
    stretchTo(*this, to.cardSize);
    runAction(engine::ScaleTo::create(seconds, getScaleX(), getScaleY()));
    stretchTo(*this, from.cardSize);

    setRotation(from.rotation);
    if (from.rotation != to.rotation) runAction(engine::RotateTo::create(seconds, to.rotation));

    setPosition(from.position);
    runAction(Sequence::create(
        {MoveTo::create(seconds, to.position), CallFunc::create({this, &CardDeal::onArrived})}));
}

void CardDeal::onArrived() {
    // The cards must not stay in the air if the callback fails.
    engine::guarded([this] { onArrival_(this); });
    removeAllChildren();
    removeFromParent();
}

void MoveTrip::moveTo(engine::Node* node, Vec2 from, Vec2 to) {
    if (!node) return removeFromParent();
    node->setAnchorPoint(anchor::kBottomLeft);
    node->setPosition(from);
    addChild(node);
    node->runAction(Sequence::create({engine::EaseBounceInOut::create(MoveTo::create(kTripSeconds, to)),
                                      CallFunc::create({this, &MoveTrip::onArrived})}));
}

void MoveTrip::onArrived() {
    removeAllChildren();
    removeFromParent();
}

}  // namespace kovrane
