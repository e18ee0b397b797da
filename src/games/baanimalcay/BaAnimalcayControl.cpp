#include "games/baanimalcay/BaAnimalcayControl.h"

#include "games/baanimalcay/ThreeCardMessages.h"

namespace kovrane {
namespace {

constexpr PathId kBetButton{208};
constexpr Vec2 kButtonPosition{220, 10};
constexpr Vec2 kSliderPosition{365, 52};

}  // namespace

BaAnimalcayControl::BaAnimalcayControl(OBoard& board)
    : BettingBar(board, kBettingReadyBar),
      betButton_(addActionButton(kBetButton, kButtonPosition, {this, &BaAnimalcayControl::onBetClicked})),
      showButton_(
          addActionButton(PathId::ShowButton, kButtonPosition, {this, &BaAnimalcayControl::onShowClicked})) {
    addSlider(make<BaAnimalcaySlider>(BetSlider::TrackTap::LeavesBubble), kSliderPosition);
}

void BaAnimalcayControl::setBetEnabled(bool enabled) {
    betButton_->setVisible(enabled);
    if (enabled) {
        showSlider(stakeRange(board().stake));
    } else {
        hideSlider();
    }
}

void BaAnimalcayControl::showShowButton() {
    const OPlayer* own = board().getOwnPlayer();
    if (own && own->isPlaying()) showButton_->setVisible(true);
}

void BaAnimalcayControl::onBetClicked() {
    OPlayer* own = board().getOwnPlayer();
    if (!own) return;
    own->sendAction(DataOutChim::of(Byte{BaAction::Bet}, Int32{chosenAmount(*own)}));
    setBetEnabled(false);
}

void BaAnimalcayControl::onShowClicked() {
    OPlayer* own = board().getOwnPlayer();
    if (!own) return;
    own->sendAction(DataOutChim::of(Byte{BaAction::Show}));
    showButton_->setVisible(false);
}

}  // namespace kovrane
