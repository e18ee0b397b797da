#include "games/tabirdla/TaBirdlaBoard.h"

#include <algorithm>

#include "games/tabirdla/TaBirdlaControl.h"
#include "games/tabirdla/TaBirdlaResult.h"

namespace kovrane {

using namespace tabirdla;

TaBirdlaControl& TaBirdlaBoard::control() const {
    return scene().control<TaBirdlaControl>();
}

int TaBirdlaBoard::getPreviousPlayerId() const {
    const OPlayer* current = getPlayerById(currentUserId);
    const int seats = scene().viewCount();
    for (int back = 1; current && back < seats; ++back) {
        const OPlayer* previous = getPlayerBySeat((current->seat - 1 - back + seats) % seats + 1);
        if (previous && previous->isPlaying()) return previous->userId;
    }
    return kNobody;
}

TableMelds TaBirdlaBoard::getTableMelds() const {
    TableMelds melds;
    for (const TaBirdlaPlayer* owner : seated<TaBirdlaPlayer>()) {
        for (int index = 0; const Meld& meld : owner->laidMelds)
            melds.push_back({owner->userId, index++, meld});
    }
    return melds;
}

// After a game the data has another layout.
void TaBirdlaBoard::parseGameData(DantaInChim& data) {
    if (state != BoardState::Result) progress = readProgress(data).value_or(progress);
}

void TaBirdlaBoard::showRound() {
    TableBoard::showRound();
    if (!isPlaying()) table().setDeckVisible(false);
}

void TaBirdlaBoard::resumeGame() {
    control().restoreTurnButtons();
}

void TaBirdlaBoard::onCardSent() {
    progress.deckCount = std::max(progress.deckCount - 1, 0);
    table().refreshDeck();
}

// The game data waits until now, so that the deck can count down during the deal.
void TaBirdlaBoard::finishDeal() {
    handStarted = false;
    startFirstTurn();
    DantaInChim data(gameData);
    parseGameData(data);
    table().refreshDeck();
    for (TaBirdlaPlayer* each : seated<TaBirdlaPlayer>()) each->dropDiscardedFromHand();
}

void TaBirdlaBoard::startFirstTurn() {
    control().hideAll();
    passTurnTo(currentUserId);
    const auto* own = ownPlayer<TaBirdlaPlayer>();
    if (!own) return;
    if (!isOwnTurn()) {
        if (own->isPlaying()) control().showArrangeOnly();
        return;
    }

    // The opener holds a card more than the others, and so begins with a discard.
    const auto hasDiscarded = [](const TaBirdlaPlayer* each) { return !each->discards.empty(); };
    if (std::ranges::any_of(seated<TaBirdlaPlayer>(), hasDiscarded)) return control().showDraw();
    control().showDiscard();
    if (own->winFlag) control().addWin();
}

void TaBirdlaBoard::showResult(DantaInChim&) {
    table().cancelFlights();
    table().setDeckVisible(false);
    const TablePlayer* winner = findWinner();
    for (TaBirdlaPlayer* each : seated<TaBirdlaPlayer>()) {
        if (!winner || each->playState != PlayState::Result) continue;
        each->panel().updateMoney(each->money);
        each->result<TaBirdlaResult>().showResult(*each, winner->userId);
    }
}

}  // namespace kovrane
