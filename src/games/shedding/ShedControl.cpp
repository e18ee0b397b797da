#include "games/shedding/ShedControl.h"

#include "core/RText.h"
#include "games/shedding/ShedBoard.h"

namespace kovrane {

ShedControl::ShedControl(ShedBoard& board) : ReadyBar(board) {
    const Vec2 play = board.variant().playButton;
    followPlayButton_ = addActionButton(PathId::PlayButton, play, {this, &ShedControl::onPlayClicked});
    leadPlayButton_ = addActionButton(PathId::LeadButton, play, {this, &ShedControl::onPlayClicked});
    passButton_ =
        addActionButton(PathId::PassButton, play + kPassOffset, {this, &ShedControl::onPassClicked});
}

void ShedControl::showTurnButtons(bool tableHasPlay) {
    hideAll();
    passButton_->setVisible(tableHasPlay);
    followPlayButton_->setVisible(tableHasPlay);
    leadPlayButton_->setVisible(!tableHasPlay);
}

void ShedControl::refreshTurnButtons() {
    if (holdsCards() && board().isOwnTurn()) showTurnButtons(!board<ShedBoard>().trick().empty());
}

void ShedControl::showCutButton() {
    const ShedBoard& table = board<ShedBoard>();
    const auto goesOutOfTurn = table.variant().rules.goesOutOfTurn;
    if (!goesOutOfTurn || !activePlayer() || table.isOwnTurn() || table.trick().empty()) return;
    if (!goesOutOfTurn(table.scene<ShedScene>().ownHand().getSelectedCards())) return;
    hideAll();
    leadPlayButton_->setVisible(true);
}

ShedPlayer* ShedControl::activePlayer() const {
    return board().isPlaying() ? board<ShedBoard>().ownPlayer<ShedPlayer>() : nullptr;
}

// The last cards of a deal are still in the air when it ends.
bool ShedControl::holdsCards() const {
    const ShedPlayer* own = activePlayer();
    return own && !(own->hand.empty() && own->pendingCards.empty());
}

void ShedControl::onPlayClicked() {
    ShedPlayer* own = activePlayer();
    if (!own) return;

    const ShedBoard& table = board<ShedBoard>();
    const DraggableHand& hand = table.scene<ShedScene>().ownHand();
    const Verdict verdict = table.variant().rules.judge(
        {hand.getSelectedCards(), hand.getUnselectedCards(), table.trick(), table.isOwnTurn()});
    if (const auto* combo = std::get_if<Combo>(&verdict)) {
        own->sendAction(playRequest(*combo, table.trick(), table.variant().wire));
        hideAll();
    } else if (const std::optional<TextId> text = std::get<Refusal>(verdict).text) {
        own->showMessage(getText(*text));
    }
}

void ShedControl::onPassClicked() {
    ShedPlayer* own = activePlayer();
    if (!own) return;
    own->sendPass();
    hideAll();
}

}  // namespace kovrane
