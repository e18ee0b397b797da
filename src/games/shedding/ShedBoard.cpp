#include "games/shedding/ShedBoard.h"

#include "core/RSound.h"
#include "games/shedding/ShedControl.h"

namespace kovrane {

void ShedBoard::parseGameData(DantaInChim& data) {
    trick_ = readTrick(data).value_or(Trick{});
}

void ShedBoard::showRound() {
    scene<ShedScene>().showPlays(isPlaying() ? trick_ : Trick{});
    TableBoard::showRound();
}

void ShedBoard::resumeGame() {
    scene().control<ShedControl>().refreshTurnButtons();
}

void ShedBoard::finishDeal() {
    for (ShedPlayer* player : seated<ShedPlayer>()) player->layOutHand();
    giveTurn(currentUserId);
}

void ShedBoard::onAction(GameAction& action) {
    switch (variant_.wire.moveOf(action.subCommand)) {
        case ShedMove::Turn: return onTurnMessage(action.body);
        case ShedMove::Play: return onPlayMessage(action.body);
        case ShedMove::Cut: return onCutMessage(action.body);
        case ShedMove::Pass: return onPassMessage(action.body);
        case ShedMove::TableCleared: return onTableClearedMessage(action.body);
    }
}

void ShedBoard::onTurnMessage(DantaInChim& body) {
    if (const std::optional<int> userId = readTurn(body)) giveTurnInGame(*userId);
}

void ShedBoard::onPlayMessage(DantaInChim& body) {
    const std::optional<PlayReport> report = readPlay(body, variant_.wire);
    if (!report) return;
    showPlay(*report);
    playEffect(PathId::PlaySound);
}

void ShedBoard::onCutMessage(DantaInChim& body) {
    const std::optional<PlayReport> report = readCut(body, variant_.wire);
    if (!report) return;
    showPlay(*report);
    playEffect(PathId::CutSound);
}

void ShedBoard::onPassMessage(DantaInChim& body) {
    const std::optional<HandOver> next = readPass(body);
    if (!next) return;
    handOver(*next);
    playEffect(PathId::PassSound);
}

void ShedBoard::onTableClearedMessage(DantaInChim& body) {
    const std::optional<int> userId = readTurn(body);
    if (!userId) return;
    clearPlays();
    giveTurn(*userId);
}

void ShedBoard::showPlay(const PlayReport& report) {
    dealer().complete();
    beforePlay(report);
    for (const int userId : report.putOutUserIds) {
        if (auto* putOut = findPlayer<ShedPlayer>(userId)) putOut->takePlace(kPutOutPlace);
    }

    const CardBytes& cards = report.play.combo.cards;
    if (auto* player = findPlayer<ShedPlayer>(report.play.userId)) {
        if (report.payment) payForCut(*player, *report.payment);
        player->discard(cards);
        player->takePlace(report.place);
        if (report.place > 0 && !report.payment) {
            player->hand.clear();
            player->layOutHand();
        }
    }
    if (!cards.empty()) trick_.push_back(report.play);
    handOver(report.handOver);
}

// The message does not name the victim, who is the owner of the last play.
void ShedBoard::payForCut(ShedPlayer& cutter, const CutPayment& payment) {
    TablePlayer* victim = trick_.empty() ? nullptr : findPlayer(trick_.back().userId);
    if (!victim) return;
    victim->playMoneyTransfer(cutter, payment.amount);
    victim->money = payment.victimMoney;
    victim->panel().showMoneyChange(-payment.amount, victim->money);
    cutter.money = payment.cutterMoney;
    cutter.panel().showMoneyChange(payment.cutterGain, cutter.money);
}

// The last play of a game names nobody, and stays on the table whatever its flag says.
void ShedBoard::handOver(const HandOver& next) {
    if (!isSeated(next.nextUserId)) return passTurnTo(next.nextUserId);
    if (next.clearsTable) clearPlays();
    giveTurn(next.nextUserId);
}

void ShedBoard::giveTurn(int userId) {
    passTurnTo(userId);
    refreshOwnTurnControls();
}

void ShedBoard::giveTurnInGame(int userId) {
    currentUserId = userId;
    for (ShedPlayer* player : seated<ShedPlayer>()) {
        if (!player->isPlaying()) continue;
        player->stopTurnCountdown();
        if (player->userId == userId) player->startTurnCountdown();
    }
    refreshOwnTurnControls();
}

void ShedBoard::refreshOwnTurnControls() {
    auto& control = scene().control<ShedControl>();
    if (isOwnTurn()) return control.showTurnButtons(!trick_.empty());
    control.hideAll();
}

void ShedBoard::clearPlays() {
    trick_.clear();
    scene<ShedScene>().playedArea().clear();
}

void ShedBoard::showResult(DantaInChim&) {
    scene<ShedScene>().uncoverHands();
    const TablePlayer* winner = findWinner();
    if (!winner) return;
    for (ShedPlayer* player : seated<ShedPlayer>()) {
        if (player->playState == PlayState::Result) player->showResult(winner->userId);
    }
}

void ShedBoard::resetRound() {
    trick_.clear();
    scene<ShedScene>().showPlays(trick_);
}

}  // namespace kovrane
