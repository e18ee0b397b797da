#include "games/pohker/PohkerBoard.h"

#include <utility>

#include "core/RSound.h"
#include "games/pohker/FiveCardResult.h"

namespace kovrane {
namespace {

constexpr int kFirstPayoutMs = 2000;
constexpr int kNextPayoutMs = 3000;
// So narrow that the croupier's bubble ends short of the panel at the top right, and grows downwards instead.
constexpr float kBubbleTextWidth = 85;

}  // namespace

void PohkerPlayer::parseCards() {
    FiveCardPlayer::parseCards();
    if (winningCards.empty() && !isOwn()) turnHandDown();
}

void PohkerPlayer::showWinningCards() {
    cardView<PohkerCard>().showWinningCards(hand, winningCards);
    if (!showsHand) cardView().dimCards();
}

PohkerBoard::PohkerBoard() : FiveCardBoard(kFirstPayoutMs, kNextPayoutMs, kBubbleTextWidth) {}

void PohkerBoard::parseGameData(DantaInChim& data) {
    betLevel = readBetLevel(data);
    boardCards_ = readSharedCards(data).value_or(CardBytes{});
}

void PohkerBoard::showRound() {
    FiveCardBoard::showRound();
    openCards().showCards(boardCards_);
}

void PohkerBoard::startGame() {
    forgetBoardCards();
    FiveCardBoard::startGame();
}

void PohkerBoard::onAction(GameAction& action) {
    const FiveCardAction kind{action.subCommand};
    const bool isRest = kind == FiveCardAction::DealRest;
    if (kind != FiveCardAction::DealRound && !isRest) return FiveCardBoard::onAction(action);
    const std::optional<SharedRound> round = readSharedRound(action.body);
    if (round && isPlaying()) onDealRound(*round, isRest);
}

int PohkerBoard::boardCardCount() const {
    return static_cast<int>(openQueue_.size() + flyingBoardCards_.size() + boardCards_.size());
}

void PohkerBoard::onDealRound(const SharedRound& round, bool isRest) {
    if (boardCardCount() + std::ssize(round.cards) > kMostCards) return;
    openQueue_.insert(openQueue_.end(), round.cards.begin(), round.cards.end());
    beginCardRound(round.nextUserId, boardCardCount(), isRest);
    runAfter(kCardRoundDelayMs, {this, &PohkerBoard::startTurningBoardCards});
}

void PohkerBoard::startTurningBoardCards() {
    startTimer(static_cast<int>(openQueue_.size()), Dealer::kIntervalMs,
               {this, &PohkerBoard::turnNextBoardCard}, {this, &PohkerBoard::finishDeal});
}

void PohkerBoard::turnNextBoardCard() {
    if (openQueue_.empty()) return;
    const int index = boardCardCount() - static_cast<int>(openQueue_.size());
    const Vec2 target = openCards().getNextCardPosition(index, boardCardCount());
    flyingBoardCards_.push_back(
        {openQueue_.front(), scene<Pohker>().dealOpenCard(target, {this, &PohkerBoard::onBoardCardLanded})});
    openQueue_.pop_front();
    playEffect(PathId::DealSound);
}

void PohkerBoard::onBoardCardLanded() {
    if (flyingBoardCards_.empty()) return;
    boardCards_.push_back(flyingBoardCards_.front().card);
    flyingBoardCards_.pop_front();
    openCards().addCard(boardCards_.back(), boardCardCount());
}

void PohkerBoard::gatherBoardCards() {
    for (const Flight& flight : std::exchange(flyingBoardCards_, {})) {
        flight.node->removeFromParent();
        boardCards_.push_back(flight.card);
    }
    for (const CardByte card : std::exchange(openQueue_, {})) boardCards_.push_back(card);
}

void PohkerBoard::forgetBoardCards() {
    gatherBoardCards();
    boardCards_.clear();
}

void PohkerBoard::completeDeal() {
    FiveCardBoard::completeDeal();
    stopTimer();
    gatherBoardCards();
    openCards().showCards(boardCards_);
}

void PohkerBoard::onPlayerLeaving(TablePlayer& player) {
    FiveCardBoard::onPlayerLeaving(player);
    scene().hideSeatMenu();
}

void PohkerBoard::showResult(DantaInChim& data) {
    gatherBoardCards();
    boardCards_ = readSharedCards(data).value_or(boardCards_);
    openCards().showCards(boardCards_);
    FiveCardBoard::showResult(data);
}

void PohkerBoard::showPayout(TurnPlayer& player) {
    player.showResult();
    player.result<PohkerResult>().reveal();
    if (player.resultPlace == 0) return;
    static_cast<PohkerPlayer&>(player).showWinningCards();
    openCards().showWinningCards(boardCards_, player.winningCards);
}

void PohkerBoard::resetRound() {
    FiveCardBoard::resetRound();
    forgetBoardCards();
}

}  // namespace kovrane
