#include "games/tabirdla/TaBirdlaControl.h"

#include <algorithm>

#include "core/RText.h"
#include "games/tabirdla/TaBirdlaBoard.h"

namespace kovrane {
namespace {

constexpr PathId kArrangeButton{218};
constexpr PathId kTakeButton{219};
constexpr PathId kDiscardButton{220};
constexpr PathId kDrawButton{222};
constexpr PathId kLayDownButton{223};
constexpr PathId kSendButton{225};
constexpr PathId kDeclareButton{228};
constexpr TextId kNotYourTurn{731};

constexpr Vec2 kArrangePosition{101, 120};
constexpr Vec2 kFirstMovePosition{670, 120};
constexpr float kMoveSpacing = 130;

}  // namespace

TaBirdlaControl::TaBirdlaControl(TaBirdlaBoard& board)
    : ReadyBar(board, {.lenientLock = true}),
      arrange_(addActionButton(kArrangeButton, kArrangePosition, {this, &TaBirdlaControl::onArrangeClicked})),
      draw_(addActionButton(kDrawButton, kFirstMovePosition, {this, &TaBirdlaControl::onDrawClicked})),
      take_(addMoveButton(kTakeButton, &TaBirdlaPlayer::takeLastDiscard)),
      discard_(addMoveButton(kDiscardButton, &TaBirdlaPlayer::discardSelected)),
      layDown_(addMoveButton(kLayDownButton, &TaBirdlaPlayer::layDownSelected)),
      declare_(addMoveButton(kDeclareButton, &TaBirdlaPlayer::declareWin)),
      send_(addMoveButton(kSendButton, &TaBirdlaPlayer::sendSelected)) {}

engine::Node* TaBirdlaControl::addMoveButton(PathId image, void (TaBirdlaPlayer::*move)()) {
    const auto onClick = [this, move] {
        auto* own = board<TableBoard>().ownPlayer<TaBirdlaPlayer>();
        if (own && board().isOwnTurn()) (own->*move)();
    };
    return addActionButton(image, kFirstMovePosition, {this, onClick});
}

void TaBirdlaControl::showMoves(const std::vector<engine::Node*>& moves) {
    hideAll();
    arrange_->setVisible(true);
    shownMoves_ = 0;
    for (engine::Node* move : moves) appendMove(move);
}

void TaBirdlaControl::appendMove(engine::Node* move) {
    move->setPositionX(kFirstMovePosition.x - kMoveSpacing * static_cast<float>(shownMoves_++));
    move->setVisible(true);
}

void TaBirdlaControl::showLay(bool withSend, bool withDiscard) {
    showMoves({layDown_});
    if (withSend) appendMove(send_);
    if (withDiscard) appendMove(discard_);
}

void TaBirdlaControl::addWin() {
    if (declare_->isVisible()) return;
    // Never the first place, where a click that was meant for the usual move would land.
    shownMoves_ = std::max(shownMoves_, 1);
    appendMove(declare_);
}

void TaBirdlaControl::restoreTurnButtons() {
    hideAll();
    auto* own = board<TableBoard>().ownPlayer<TaBirdlaPlayer>();
    if (!own || !own->isPlaying()) return;
    // Sorting lowers all cards, so it comes before any are raised.
    own->arrangeHand();
    showArrangeOnly();
    if (board().isOwnTurn()) restoreOwnTurn(*own);
}

void TaBirdlaControl::restoreOwnTurn(TaBirdlaPlayer& own) {
    if (!own.hasDrawn) return own.offerDraw();

    const bool isLastRound = board<TaBirdlaBoard>().isLastRound();
    const bool canSend = isLastRound && !own.laidMelds.empty() && own.highlightSendable();
    if (isLastRound && !own.hasLaidDown) return showLay(canSend, true);
    if (canSend) return showSendDiscard();
    showDiscard();
    own.checkWin();
}

void TaBirdlaControl::onArrangeClicked() {
    auto* own = board<TableBoard>().ownPlayer<TaBirdlaPlayer>();
    if (own && board().isPlaying()) own->arrangeHand();
}

void TaBirdlaControl::onDrawClicked() {
    auto* own = board<TableBoard>().ownPlayer<TaBirdlaPlayer>();
    if (!own || board().handStarted) return;
    if (!board().isOwnTurn()) return own->showMessage(getText(kNotYourTurn));
    own->sendMove(tabirdla::drawRequest());
}

}  // namespace kovrane
