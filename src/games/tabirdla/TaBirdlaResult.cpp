#include "games/tabirdla/TaBirdlaResult.h"

#include "core/ComposeText.h"
#include "games/tabirdla/TaBirdlaPlayer.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

using namespace tabirdla;

constexpr PathId kPointsBox{78};
constexpr TextId kPoints{308};
constexpr int kPointsFontSize = 18;
constexpr Size kPointsLabelBox{108, 24};
constexpr Color3B kPointsColor{255, 255, 255};

constexpr float kSecondsBeforeBadge = 1;
constexpr float kSecondsBeforePaying = 2;

// Kinds of ending. All but the first are won before the last round is played out.
constexpr int kByPoints = 1;
constexpr int kThreeTaken = 4;

constexpr PathId kNoMeldsBadge{602};
constexpr PathId kPaysForAllBadge{616};
// From place 1, for a game that ends by points.
constexpr std::array kPlaceBadges{PathId::FirstPlace, PathId::SecondPlace, PathId::ThirdPlace,
                                  PathId::FourthPlace, kNoMeldsBadge};
// From ending 1.
constexpr std::array kWinnerBadges{PathId::FirstPlace, PathId{609}, PathId{612}, PathId{610},
                                   PathId{611},        PathId{613}, PathId{614}, PathId{615}};

struct Badge {
    PathId image;
    bool glows;
};

std::optional<Badge> chooseBadge(int endKind, int place, int resultKind) {
    if (endKind < 1 || endKind > std::ssize(kWinnerBadges)) return std::nullopt;
    if (resultKind > 0 && endKind != kThreeTaken) return Badge{kPaysForAllBadge, true};
    if (place == 1) return Badge{kWinnerBadges[endKind - 1], true};
    if (endKind != kByPoints || place < 1 || place > std::ssize(kPlaceBadges)) return std::nullopt;
    return Badge{kPlaceBadges[place - 1], false};
}

}  // namespace

TaBirdlaResult::TaBirdlaResult(const SeatView& seat)
    : ResultEffect(seat), pointsBox_(Utils::createSprite(this, kPointsBox, {0, 0}, anchor::kBottomLeft)) {
    const Size box = pointsBox_->getContentSize();
    pointsBox_->setPosition(pointsBoxPosition(box));
    pointsLabel_ = Utils::createLabelInBox(pointsBox_, "", RFonts::kRegular, kPointsFontSize,
                                           engine::TextHAlignment::Center, box.center(), anchor::kCenter,
                                           kPointsLabelBox, kPointsColor);
}

// Beside the hand: above it, except at the top of the table.
Vec2 TaBirdlaResult::pointsBoxPosition(Size box) const {
    constexpr float kOwnHandOverlap = 3;
    constexpr float kPanelGap = 15;
    constexpr float kRowGap = 4;
    const Rect row{kViews.at(position()).rowArea, kRowArea};
    if (position() == 0) return {kOwnHand.getMinX(), kOwnHand.getMaxY() - kOwnHandOverlap};
    switch (sideOf(position(), std::ssize(kViews))) {
        case Side::Right: return {panelBox().getMinX() - box.width - kPanelGap, row.getMaxY() + kRowGap};
        case Side::Top: return {(kDesignSize.width - box.width) / 2, row.getMinY() - box.height - kRowGap};
        default: return {panelBox().getMaxX() + kPanelGap, row.getMaxY() + kRowGap};
    }
}

void TaBirdlaResult::hide() {
    ResultEffect::hide();
    pointsBox_->setVisible(false);
}

void TaBirdlaResult::prepare(const TaBirdlaPlayer& player) {
    hide();
    setVisible(true);
    setAmount(player.moneyChange);

    const auto badge = chooseBadge(player.board().endKind, player.resultPlace, player.resultKind);
    if (!badge) return;
    setTitleImage(badge->image, panelBox().center());
    if (badge->glows) showWinnerBanner();
    playEffect(badge->glows ? Outcome::Win : Outcome::Loss);
}

void TaBirdlaResult::drawResult(const TaBirdlaPlayer& player) {
    prepare(player);
    showTitle();
}

void TaBirdlaResult::showResult(TaBirdlaPlayer& player, int winnerId) {
    prepare(player);
    if (player.board().endKind == kByPoints && player.resultPoints) {
        pointsLabel_->setString(composeText(*player.resultPoints, TextId::Space, kPoints));
        pointsBox_->setVisible(true);
    }
    after(kSecondsBeforeBadge, {this, &TaBirdlaResult::showTitle});
    player.payWinner(winnerId, kSecondsBeforePaying);
}

}  // namespace kovrane
