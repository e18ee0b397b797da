#include "games/sam/binh/BinhCard.h"

#include <algorithm>

#include "core/CardImages.h"
#include "core/RPath0.h"
#include "engine/Actions.h"
#include "games/table/SeatView.h"
#include "games/table/TableLayout.h"
#include "ui/OLayer.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

// By the seat's position. The user's own back row stands on the screen's lower edge.
constexpr std::array<Vec2, 4> kOrigins{{{138, 0}, {655, 285}, {272, 346}, {8, 285}}};

constexpr PathId kDoneMark{503};
constexpr float kDoneMarkY = 35;
constexpr int kDoneMarkZOrder = 111;

// The labels of the ordinary types go upwards from the first, those of the specials downwards.
constexpr PathId kHighCardLabel{506};
constexpr PathId kMissetLabel{515};
constexpr PathId kThreeStraightsLabel{521};
constexpr int kLabelZOrder = 100;
constexpr float kLabelGap = 10;
constexpr Vec2 kLabelRise{0, 40};
constexpr float kLabelRiseSeconds = 0.8f;

constexpr Color3B kGreyed{100, 100, 100};

std::optional<PathId> labelOf(BinhHandType type) {
    using enum BinhHandType;
    const auto stepsFrom = [type](BinhHandType first) {
        return static_cast<int>(type) - static_cast<int>(first);
    };
    if (type == Misset) return kMissetLabel;
    if (type >= HighCard && type <= StraightFlush) return kHighCardLabel + stepsFrom(HighCard);
    if (type >= ThreeStraights && type <= OneSuit) return kThreeStraightsLabel + -stepsFrom(ThreeStraights);
    return std::nullopt;
}

}  // namespace

BinhCard::BinhCard(const SeatView& seat) : isLarge_(seat.isBottom()), labelsOnRight_(seat.onLeftHalf) {
    constexpr Metrics kLarge{
        .size = {355, 218}, .lift = 15, .cardStep = 70, .rowStep = 60, .cardHeight = kLargeCard.height};
    constexpr Metrics kSmall{
        .size = {137, 121}, .lift = 10, .cardStep = 23, .rowStep = 31, .cardHeight = kSmallCard.height};
    metrics_ = isLarge_ ? kLarge : kSmall;
    setContentSize(metrics_.size);
    setPosition(kOrigins.at(seat.position));

    cardLayer_ = add<OLayer>();
    cardLayer_->setContentSize(metrics_.size);
    for (auto& label : labels_) {
        label = Utils::createSpriteWithZOrder(this, kHighCardLabel, {}, anchor::kBottomLeft, kLabelZOrder);
    }
    doneMark_ = Utils::createSpriteWithZOrder(this, kDoneMark, {metrics_.size.width / 2, kDoneMarkY},
                                              anchor::kBottom, kDoneMarkZOrder);
    clear();
}

void BinhCard::clear() {
    cardLayer_->removeAllChildren();
    cards_.clear();
    picked_.reset();
    hideMarks();
    setVisible(false);
}

void BinhCard::showHand(const CardBytes& cards) {
    clear();
    for (const CardByte card : cards) addCard(card);
}

void BinhCard::addCard(CardByte card) {
    const int position = getCardCount();
    engine::Sprite* sprite = Utils::createSpriteWithZOrder(cardLayer_, faceOf(card), restPosition(position),
                                                           anchor::kBottomLeft, position);
    if (onCardTouched) {
        ActionTouch::attach(sprite, {.ended = {this, [this, position] { onCardTouched(position); }}});
    }
    cards_.push_back(sprite);
    setVisible(true);
}

std::string BinhCard::faceOf(CardByte card) const {
    return isLarge_ ? getCardImagePathAlt(card) : getCardImagePath(card);
}

Vec2 BinhCard::restPosition(int position) const {
    const BinhRow row = rowAt(position);
    // The short row is centred over the long ones.
    const int column = position - kRowStart[row] + (row == kFrontRow ? 1 : 0);
    return {column * metrics_.cardStep, (kBackRow - row) * metrics_.rowStep};
}

void BinhCard::setRaised(int position, bool raised) {
    cards_.at(position)->setPositionY(restPosition(position).y + (raised ? metrics_.lift : 0));
}

std::optional<int> BinhCard::pick(int position) {
    if (picked_ && *picked_ != position) return picked_;
    picked_ = picked_ ? std::nullopt : std::optional(position);
    setRaised(position, picked_.has_value());
    return std::nullopt;
}

void BinhCard::showTypeLabel(BinhRow row, BinhHandType type) {
    engine::Sprite& label = *labels_[row];
    if (const auto image = labelOf(type)) label.setTexture(imagePath(*image));

    const Size size = label.getContentSize();
    const Vec2 firstCard = restPosition(kRowStart[row]);
    const float x =
        labelsOnRight_ ? metrics_.size.width - firstCard.x + kLabelGap : firstCard.x - kLabelGap - size.width;
    label.stopAllActions();
    label.setPosition({x, firstCard.y + metrics_.cardHeight - size.height});
    label.setVisible(true);
}

void BinhCard::hideLabels() {
    for (engine::Sprite* label : labels_) label->setVisible(false);
}

void BinhCard::hideMarks() {
    setDoneMark(false);
    hideLabels();
}

void BinhCard::reveal(BinhRow row, const CardBytes& hand, BinhHandType type, const CardBytes& combo) {
    const int rowEnd = kRowStart[row] + kRowLength[row];
    if (getCardCount() < rowEnd || std::ssize(hand) < rowEnd) return;

    for (int position = 0; position < getCardCount(); ++position) {
        const bool isInRow = rowAt(position) == row;
        if (isInRow) cards_[position]->setTexture(faceOf(hand[position]));
        if (isInRow && type == BinhHandType::Misset) continue;
        const bool counts = isInRow && std::ranges::count(combo, hand[position]) > 0;
        setRaised(position, counts);
        cards_[position]->setColor(counts ? color::kWhite : kGreyed);
    }

    hideLabels();
    showTypeLabel(row, type);
    engine::Sprite& label = *labels_[row];
    const Vec2 place = label.getPosition();
    label.setPosition(place - kLabelRise);
    label.runAction(engine::MoveTo::create(kLabelRiseSeconds, place));
}

}  // namespace kovrane
