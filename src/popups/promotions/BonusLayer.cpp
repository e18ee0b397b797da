#include "popups/promotions/BonusLayer.h"

#include "core/RText.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

// The frame lies in the box's lower left corner, and its neighbours are placed from the same corner. The
// frame and the claim button are one plain panel.
constexpr BoxLook kLook{.size = {786, 466},
                        .frame = PathId::Fallback,
                        .insets = {15, 57, 2, 2},
                        .backdropOpacity = 200,
                        .frameSize = {720, 434},
                        .dimsScreen = false};
constexpr TextId kTitle{188}, kClaim{189};
constexpr Vec2 kTitlePosition{393, 432};
constexpr Vec2 kCloseButtonPosition{700, 410};
constexpr Vec2 kListPosition{35, 117};
constexpr Vec2 kClaimPosition{310, 60};
constexpr Size kClaimSize{160, 40};
constexpr Color3B kTextColor{250, 250, 250};

constexpr Size kListSize{720, 316};
constexpr float kListMargin = 32;
constexpr Size kCellSize{158, 136};
constexpr PathId kCellPicture{566};
constexpr Color3B kNumberColor{244, 211, 132};

}  // namespace

BonusList::BonusListItem::BonusListItem(const ODailyBonus& bonus) {
    setContentSize(kCellSize);
    Utils::createSprite(this, kCellPicture, kCellSize.center(), anchor::kCenter);
    Utils::createLabel(this, Utils::padTwoDigits(bonus.bonusNumber), RFonts::kBold, kNumberColor, 28,
                       {79, 12}, anchor::kBottom);
}

BonusList::BonusList() : OList(kListSize, ScrollDirection::Horizontal) {}

// The grid is centred, also when it is wider than the view.
void BonusList::build() {
    clearRows();
    const std::vector<ODailyBonus>& bonuses = Ongvit::getInstance()->dailyBonuses;
    const std::size_t columns = (bonuses.size() + 1) / 2;
    const float gridWidth = kCellSize.width * static_cast<float>(columns);
    const float width = setScrolledSize({gridWidth + 2 * kListMargin, kListSize.height}).width;
    getScrollView()->setContentOffset({(kListSize.width - width) / 2, 0});

    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        auto* cell = make<BonusListItem>(bonuses[index]);
        const std::size_t column = index / 2;
        cell->setPosition({(width - gridWidth) / 2 + kCellSize.width * static_cast<float>(column),
                           kCellSize.height * static_cast<float>(index % 2)});
        // A cell answers a click with the sound alone.
        addRow(cell, [] {});
    }
}

BonusLayer::BonusLayer() : PopupFrame(kLook) {
    Utils::createLabel(this, getText(kTitle), RFonts::kBold, kTextColor, 24, kTitlePosition, anchor::kCenter);
    list_ = add<BonusList>();
    list_->setPosition(kListPosition);
    list_->build();
    // The close button keeps the usual cross: a plain panel would not tell the player that it closes.
    addCloseButton(Closing::SlideOut, kCloseButtonPosition);
    Utils::createNineSliceButton(this, PathId::Fallback, PathId::Fallback, {10, 10, 20, 20}, kClaimSize,
                                 kClaimPosition, {.text = getText(kClaim), .color = kTextColor},
                                 {this, &BonusLayer::claim});
}

void BonusLayer::claim() {
    Ongvit::getInstance()->claimDailyBonus();
}

}  // namespace kovrane
