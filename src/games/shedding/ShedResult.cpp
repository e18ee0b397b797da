#include "games/shedding/ShedResult.h"

#include "games/table/SeatView.h"
#include "model/OBoard.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

// Every other kind of ending is a hand that wins without being played out.
constexpr int kPlayedOut = 1;
// A table that the user enters while it shows a result does not say how the game ended, but it does name the
// places, which are those of a game played out.
constexpr int kUnknownEnding = -1;
constexpr int kWinnerPlace = 1;

// Above the bottom edge of the panel, where every place's title leaves the name and the balance in view.
constexpr float kTitleY = 35;

}  // namespace

ShedRank::ShedRank(const SeatView& seat) {
    setPosition(seat.box().center());
}

void ShedRank::show(int place) {
    if (const auto image = kNumberedPlaces.of(place)) {
        removeAllChildren();
        Utils::createSprite(this, *image, {0, 0}, anchor::kCenter);
    }
    setVisible(true);
}

void ShedResult::showOutcome(const OPlayer& player) {
    hide();
    setVisible(true);
    prepareAmount(player.moneyChange);

    const int endKind = player.board().endKind;
    const bool isPlayedOut = endKind == kPlayedOut || endKind == kUnknownEnding;
    const std::optional<PathId> title = titles_.of(player.resultPlace);
    if (player.resultPlace == kWinnerPlace) {
        setTitleImage(isPlayedOut && title ? *title : PathId::InstantWinResult, titleCenter());
        if (hasWinnerBanner_) showWinnerBanner();
        playEffect(Outcome::Win);
    } else if (isPlayedOut && title) {
        setTitleImage(*title, titleCenter());
        playEffect(Outcome::Loss);
    }
}

void ShedResult::prepareAmount(int change) {
    if (change != 0) setAmount(change);
}

Vec2 ShedResult::titleCenter() const {
    return {panelBox().center().x, panelBox().getMinY() + kTitleY};
}

}  // namespace kovrane
