#include "games/baanimalcay/PointsResult.h"

#include "core/ComposeText.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
#include "utils/Letters.h"

namespace kovrane {
namespace {

struct Plate {
    PathId image;
    Vec2 label;
};
constexpr Plate kPlate{PathId{76}, {60, 38}};
constexpr Plate kPlateOfTopSeats{PathId{77}, {60, 28}};
constexpr Size kLabelBox{108, 24};
constexpr Color3B kLabelColor{77, 55, 14};
constexpr int kLabelSize = 18;

constexpr float kSettlementStep = 0.5F;
// The title of the seat at the right edge of the screen moves inwards.
constexpr int kRightmostView = 2;
constexpr Vec2 kRightmostTitleShift{-15, 0};

// From the panel's right edge, past the half of the widest title that reaches beyond it.
constexpr float kBesideTitleGap = 24;
constexpr float kBelowCardsGap = 4;

constexpr float kPayoutAmountDelay = 0.2F;
constexpr float kPayoutSeconds = 2.2F;

PathId titleOf(Verdict verdict) {
    if (verdict == Verdict::Win) return PathId::WinResult;
    return verdict == Verdict::Draw ? PathId::DrawResult : PathId::LoseResult;
}

// Lieng counts up to nine points; the values above them name a hand.
std::string liengPointsText(int points) {
    constexpr TextId kFaces{822};
    constexpr TextId kStraight{821};
    constexpr TextId kTriple{823};
    switch (points) {
        case 11: return getText(kFaces);
        case 12: return getText(kStraight);
        case 13: return getText(kTriple);
        default: return composeText(points, Utils::replaceLetters(getText(TextId::Points)));
    }
}

}  // namespace

PointsResult::PointsResult(const SeatView& seat, std::span<const RowPlace> rows) : ResultEffect(seat) {
    const Plate& plate = seat.side == Side::Top ? kPlateOfTopSeats : kPlate;
    const Rect row = rows[seat.position].box();
    const bool endsAtRight = seat.side == Side::Right;
    const Vec2 corner{endsAtRight ? row.getMaxX() : row.getMinX(), row.getMinY() + kSmallCard.height};
    plate_ = Utils::createSprite(this, plate.image, corner,
                                 endsAtRight ? anchor::kBottomRight : anchor::kBottomLeft);
    plate_->setVisible(false);
    pointsLabel_ =
        Utils::createLabelInBox(plate_, "", RFonts::kRegular, kLabelSize, engine::TextHAlignment::Center,
                                plate.label, anchor::kCenter, kLabelBox, kLabelColor);
}

void PointsResult::hide() {
    ResultEffect::hide();
    plate_->setVisible(false);
}

void PointsResult::showPoints(const std::string& text) {
    pointsLabel_->setString(text);
    plate_->setVisible(true);
}

void PointsResult::setVerdict(Verdict verdict, Vec2 titlePosition) {
    setTitleImage(titleOf(verdict), titlePosition);
    playEffect(verdict == Verdict::Win ? Outcome::Win : Outcome::Loss);
}

BaAnimalcayResult::BaAnimalcayResult(const SeatView& seat, std::span<const RowPlace> rows,
                                     std::span<const AmountPlace> amounts)
    : PointsResult(seat, rows) {
    const Rect panel = seat.box();
    const Rect row = rows[seat.position].box();
    switch (amounts[seat.position]) {
        case AmountPlace::BelowName:
            amountPoint_ = {panel.center().x, panel.getMinY() - kBelowNamePlate};
            amountAnchor_ = anchor::kCenter;
            break;
        case AmountPlace::BesideTitle:
            amountPoint_ = {panel.getMaxX() + kBesideTitleGap, panel.center().y};
            amountAnchor_ = anchor::kTopLeft;
            break;
        case AmountPlace::BelowCards:
            amountPoint_ = {row.getMinX(), row.getMinY() - kBelowCardsGap};
            amountAnchor_ = anchor::kTopLeft;
            break;
    }
}

void BaAnimalcayResult::showResult(const HandOutcome& outcome) {
    prepare(outcome);
    showTitle();
}

void BaAnimalcayResult::showSettlement(const HandOutcome& outcome, Callback<> payUp) {
    prepare(outcome);
    after(kSettlementStep, {this, &BaAnimalcayResult::showTitle});
    after(2 * kSettlementStep, std::move(payUp));
    after(3 * kSettlementStep, {this, [this] { slideInAmount(); }});
}

void BaAnimalcayResult::prepare(const HandOutcome& outcome) {
    hide();
    setVisible(true);
    showPoints(composeText(outcome.points, TextId::Space, TextId::Points));
    if (outcome.moneyChange != 0) {
        setAmount(outcome.moneyChange, amountPoint_, amountAnchor_);
        showAmount();
    }
    const std::optional<Verdict> verdict = verdictOf(outcome.place);
    if (!verdict) return;
    setVerdict(*verdict,
               panelBox().center() + (position() == kRightmostView ? kRightmostTitleShift : Vec2{}));
    if (verdict == Verdict::Win) showWinnerBanner();
}

void LiengResult::showResult(const HandOutcome& outcome, bool showsPoints) {
    hide();
    setVisible(true);
    if (showsPoints) showPoints(liengPointsText(outcome.points));
    if (outcome.moneyChange <= 0) return;

    // On the panel's top edge: on its bottom one the amount would cover the name plate, and the user's own
    // amount would cover the user's cards to the right of the panel.
    setAmount(outcome.moneyChange);
    showAmount();
    // The seat lights up and its animation runs as the hand ends; the title waits for the pot to pay out.
    const std::optional<Verdict> verdict = verdictOf(outcome.place);
    if (!verdict) return;
    setVerdict(*verdict, panelBox().center());
    showWinnerBanner();
}

void LiengResult::showPayout() {
    showTitle();
    after(kPayoutAmountDelay, {this, [this] { slideInAmount(); }});
    after(kPayoutSeconds, {this, &LiengResult::hide});
}

}  // namespace kovrane
