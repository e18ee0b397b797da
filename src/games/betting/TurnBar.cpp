#include "games/betting/TurnBar.h"

namespace kovrane {
namespace {

constexpr int kColumnWidth = 130;
constexpr int kFoldColumn = 0;
constexpr int kAllInColumn = 1;
constexpr int kRaiseColumn = 2;
constexpr int kCallColumn = 3;

}  // namespace

TurnBar::TurnBar(OBoard& board, int callSubCommand, const TurnBarLayout& layout, BetSlider* slider)
    : BettingBar(board, layout.ready),
      callSubCommand_(callSubCommand),
      layout_(layout),
      callButton_(addMoveButton(BetMove::Call, PathId::CallButton, kCallColumn)),
      raiseButton_(addMoveButton(BetMove::Raise, PathId::RaiseButton, kRaiseColumn)),
      allInButton_(addMoveButton(BetMove::AllIn, PathId::AllInButton, kAllInColumn)),
      foldButton_(addMoveButton(BetMove::Fold, PathId::FoldButton, kFoldColumn)) {
    addSlider(slider, layout.slider);
}

ButtonBase* TurnBar::addMoveButton(BetMove move, PathId image, int column) {
    return addActionButton(image, columnPosition(column), {this, [this, move] { onMoveClicked(move); }});
}

Vec2 TurnBar::columnPosition(int column) const {
    return layout_.foldButton + Vec2{column * kColumnWidth, 0};
}

void TurnBar::offerMoves(std::optional<BetRange> raise, std::size_t handSize) {
    foldButton_->setVisible(true);
    callButton_->setVisible(true);
    callButton_->setPosition(columnPosition(raise ? kCallColumn : kAllInColumn));
    if (!raise) return;
    raiseButton_->setVisible(true);
    allInButton_->setVisible(true);
    const std::optional<SliderMove>& move = layout_.sliderMove;
    moveSlider(move && handSize >= move->fromHandSize ? move->position : layout_.slider);
    showSlider(*raise);
}

void TurnBar::onMoveClicked(BetMove move) {
    OPlayer* own = board().getOwnPlayer();
    if (!own) return;
    if (move == BetMove::Raise && !board().isOwnTurn()) return;
    if (move == BetMove::Fold && !board().isPlaying()) return;

    DataOutChim payload = DataOutChim::of(Byte{subCommandOf(move, callSubCommand_)});
    if (move == BetMove::Raise) payload.writeInt(chosenAmount(*own));
    if (move == BetMove::AllIn) payload.writeInt(own->money);
    own->sendAction(payload);
    hideAll();
}

}  // namespace kovrane
