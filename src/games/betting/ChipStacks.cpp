#include "games/betting/ChipStacks.h"

#include <algorithm>
#include <array>

#include "core/ChipImages.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
#include "utils/Format.h"
#include "utils/Reversed.h"

namespace kovrane {
namespace {

constexpr PathId kBetPlate{72};
constexpr Size kBetSize{87, 24};
constexpr Vec2 kBetChipOrigin{5, 5};
constexpr Vec2 kBetLabelPosition{52, 13};
constexpr Color3B kBetLabelColor{248, 248, 248};
constexpr int kBetLabelSize = 16;

constexpr Size kPotSize{36, 37};
constexpr int kPotLabelSize = 20;
constexpr float kPotLabelGap = 2;
// In the order of filling, which is from the front to the back. The last column has no limit.
constexpr std::array<Vec2, 3> kColumns{{{9, 0}, {0, 15}, {18, 15}}};
constexpr int kChipsPerColumn = 7;
constexpr int kChipThickness = 3;

}  // namespace

ChipStack::ChipStack(Size size, Vec2 chipOrigin) : chipLayer_(add<engine::Node>()) {
    setContentSize(size);
    chipLayer_->setPosition(chipOrigin);
}

void ChipStack::showChips(int amount) {
    setVisible(true);
    chipLayer_->removeAllChildren();
    if (amount == 0) return;

    showAmount(amount);
    for (const PathId picture : chipPathIds(amount, ChipOrder::Pile)) {
        const int number = chipLayer_->getChildrenCount();
        layChip(*Utils::createSprite(chipLayer_, picture, {}, anchor::kBottomLeft), number);
    }
}

void ChipStack::showAmount(int amount) {
    amountLabel_->setString(Utils::formatMoney(amount));
    amountLabel_->setVisible(amount != 0);
    if (amountIcon_) amountIcon_->setVisible(amount != 0);
}

void ChipStack::clearChips() {
    chipLayer_->removeAllChildren();
    showAmount(0);
}

SeatBet::SeatBet() : ChipStack(kBetSize, kBetChipOrigin) {
    chipLayer_->setVisible(false);
    amountIcon_ = Utils::createSprite(this, kBetPlate, {}, anchor::kBottomLeft);
    amountLabel_ = Utils::createLabel(this, "", RFonts::kRegular, kBetLabelColor, kBetLabelSize,
                                      kBetLabelPosition, anchor::kCenter);
    clearChips();
}

Vec2 SeatBet::chipPoint() const {
    return getPosition() + kBetChipOrigin;
}

std::vector<TripPosition> SeatBet::collectChips(Vec2 destination) {
    std::vector<TripPosition> trips;
    for (const RefPtr<engine::Node>& chip : Utils::reversed(chipLayer_->getChildren())) {
        trips.push_back({chip, chipPoint(), destination});
    }
    clearChips();
    return trips;
}

PotBet::PotBet(const std::string& font) : ChipStack(kPotSize, {}) {
    amountLabel_ = Utils::createLabel(this, "", font, color::kWhite, kPotLabelSize, {}, {});
    setLabelSide(LabelSide::Below);
    clearChips();
}

void PotBet::setLabelSide(LabelSide side) {
    const bool isBelow = side == LabelSide::Below;
    amountLabel_->setAnchorPoint(isBelow ? anchor::kTop : anchor::kLeft);
    amountLabel_->setPosition(isBelow ? Vec2{kPotSize.width / 2, -kPotLabelGap}
                                      : Vec2{kPotSize.width + kPotLabelGap, kPotSize.height / 2});
}

void PotBet::layChip(engine::Node& chip, int number) {
    const int column = std::min<int>(number / kChipsPerColumn, kColumns.size() - 1);
    const int level = number - column * kChipsPerColumn;
    chip.setPosition(kColumns[column] + Vec2{0, level * kChipThickness});
    chip.setLocalZOrder(-column);
}

}  // namespace kovrane
