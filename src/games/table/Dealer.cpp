#include "games/table/Dealer.h"

#include <algorithm>
#include <utility>

#include "core/RSound.h"
#include "games/table/TableBoard.h"

namespace kovrane {

Dealer::Dealer(TableBoard& board, OTimer& timer, Callback<> onCardSent, Callback<> onFinished)
    : board_(&board), onCardSent_(std::move(onCardSent)), onFinished_(std::move(onFinished)) {
    timer_.timerNode = &timer;
}

void Dealer::dealHands(int delayMs) {
    cancel();
    engine::Vector<TablePlayer> dealtIn = board_.get()->seated();
    std::erase_if(dealtIn, [](const TablePlayer* player) { return !player->isPlaying(); });

    std::size_t laps = 0;
    for (TablePlayer* player : dealtIn) {
        player->pendingCards = std::exchange(player->hand, {});
        laps = std::max(laps, player->pendingCards.size());
    }
    for (std::size_t lap = 0; lap < laps; ++lap) {
        for (const TablePlayer* player : dealtIn) {
            if (lap < player->pendingCards.size())
                dealQueue_.push_back({player->pendingCards[lap], player->seat});
        }
    }
    startDeal(delayMs);
}

void Dealer::queueCard(TablePlayer& player, CardByte card) {
    player.pendingCards.push_back(card);
    dealQueue_.push_back({card, player.seat});
}

void Dealer::startDeal(int delayMs) {
    underWay_ = true;
    if (delayMs > 0) return timer_.runAfter(delayMs, {this, [this] { startDeal(); }});
    timer_.startTimer(static_cast<int>(dealQueue_.size()), kIntervalMs, {this, &Dealer::dealNextCard},
                      {this, &Dealer::finish});
}

void Dealer::dealNextCard() {
    if (dealQueue_.empty()) return;
    const auto [card, seat] = dealQueue_.front();
    dealQueue_.pop_front();

    const auto& player = static_cast<TablePlayer&>(*board_.get()->getPlayerBySeat(seat));
    const auto index = std::ssize(player.hand) + std::ranges::count(dealtCards_, seat, &Flight::seat);
    const Vec2 target = player.dealTargetPosition(static_cast<int>(index));
    dealtCards_.push_back(
        {seat, player.scene().dealCard(player.view(), card, target, {this, &Dealer::onDealtCardArrived})});
    onCardSent_();
    playEffect(PathId::DealSound);
}

void Dealer::onDealtCardArrived(CardDeal* node) {
    const auto flight = std::ranges::find_if(dealtCards_, [node](const Flight& f) { return f.node == node; });
    if (flight == dealtCards_.end()) return;
    const int seat = flight->seat;
    dealtCards_.erase(flight);
    giveCardToSeat(seat);
}

// A player who leaves takes the seat's cards out of both lists, so someone always sits there.
void Dealer::giveCardToSeat(int seat) {
    static_cast<TablePlayer*>(board_.get()->getPlayerBySeat(seat))->takeDealtCard();
}

void Dealer::finish() {
    timer_.stopTimer();
    if (std::exchange(underWay_, false)) onFinished_();
}

void Dealer::complete() {
    landAll();
    finish();
}

void Dealer::landAll() {
    for (const Flight& flight : std::exchange(dealtCards_, {})) {
        flight.node->removeFromParent();
        giveCardToSeat(flight.seat);
    }
    for (const CardPosition& waiting : std::exchange(dealQueue_, {})) {
        onCardSent_();
        giveCardToSeat(waiting.seat);
    }
}

void Dealer::cancel() {
    timer_.stopTimer();
    underWay_ = false;
    dealQueue_.clear();
    for (const Flight& flight : std::exchange(dealtCards_, {})) flight.node->removeFromParent();
}

void Dealer::skipSeat(int seat) {
    std::erase_if(dealQueue_, [seat](const CardPosition& waiting) { return waiting.seat == seat; });
    for (const Flight& flight : dealtCards_) {
        if (flight.seat == seat) flight.node->removeFromParent();
    }
    std::erase_if(dealtCards_, [seat](const Flight& flight) { return flight.seat == seat; });
}

}  // namespace kovrane
