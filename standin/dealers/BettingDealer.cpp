#include "standin/dealers/BettingDealer.h"

#include <algorithm>
#include <numeric>

namespace standin {

namespace {

constexpr double kPauseAfterRound = 1;
constexpr double kPayoutSeconds = 7;
constexpr int kMaxRaiseInStakes = 10;
// An opponent's temper follows from the cards, so that a seed decides the whole hand.
constexpr int kTempers = 5;
constexpr int kBold = 0;
constexpr int kTimid = 1;

}  // namespace

void BettingDealer::collectAntes() {
    hands_.clear();
    isShowdown_ = false;
    betLevel_ = table_.settings.stake;
    for (Seat* seat : table_.players()) {
        hands_[seat->number] = {};
        putIn(*seat, betLevel_);
    }
    const auto next = hands_.upper_bound(buttonSeat_);
    buttonSeat_ = (next == hands_.end() ? hands_.begin() : next)->first;
}

int BettingDealer::firstToAct() {
    const Seat* first = nextToAct(buttonSeat_);
    return first ? first->userId() : Table::kNobody;
}

void BettingDealer::openBetting(double dealSeconds) {
    table_.turnUserId = firstToAct();
    isBetting_ = table_.turnUserId != Table::kNobody;
    table_.after(dealSeconds, [this, moves = movesMade_] {
        // A quick user moves before the clock has started.
        if (moves != movesMade_) return;
        if (isBetting_) {
            prompt(*table_.findSeat(table_.turnUserId));
        } else {
            onBettingOver();
        }
    });
}

void BettingDealer::onAction(int subCommand, Reader& arguments) {
    Seat& user = *table_.userSeat();
    const Move move{subCommand - callSubCommand_};
    if (!isBetting_ || table_.turnUserId != user.userId() || move < Move::Call || move > Move::Fold) return;
    const int most = kMaxRaiseInStakes * table_.settings.stake;
    play(user, move, move == Move::Raise ? std::clamp(arguments.int32(), 1, most) : 0);
}

BettingDealer::Hand* BettingDealer::findHand(const Seat& seat) {
    return seat.state >= SeatState::Playing ? &handOf(seat) : nullptr;
}

std::vector<Seat*> BettingDealer::contenders() {
    std::vector<Seat*> seats = table_.players();
    std::erase_if(seats, [this](const Seat* seat) { return handOf(*seat).folded; });
    return seats;
}

bool BettingDealer::isOpen(const Seat& seat) {
    return table_.isUser(seat) || (isShowdown_ && !handOf(seat).folded);
}

int BettingDealer::pot() const {
    int total = 0;
    for (const auto& [number, hand] : hands_) total += hand.bet;
    return total;
}

bool BettingDealer::canBet(const Seat& seat) {
    return !handOf(seat).folded && table_.money(seat) > 0;
}

Seat* BettingDealer::nextToAct(int afterSeat) {
    std::vector<Seat*> seats = table_.players();
    std::erase_if(seats, [this](const Seat* seat) { return !canBet(*seat); });
    std::rotate(seats.begin(), std::ranges::upper_bound(seats, afterSeat, {}, &Seat::number), seats.end());
    for (Seat* seat : seats) {
        const Hand& hand = handOf(*seat);
        if (hand.bet < betLevel_ || (!hand.hasActed && seats.size() > 1)) return seat;
    }
    return nullptr;
}

void BettingDealer::prompt(Seat& seat) {
    table_.giveTurn(seat, [this, &seat] { playUnasked(seat); });
}

// An opponent's move, or that of a user whose time is up.
void BettingDealer::playUnasked(Seat& seat) {
    const Hand& hand = handOf(seat);
    const int toCall = betLevel_ - hand.bet;
    const int temper =
        table_.isUser(seat) ? kTimid : std::reduce(hand.cards.begin(), hand.cards.end(), 0) % kTempers;
    if (temper == kTimid && toCall > 0) {
        play(seat, Move::Fold);
    } else if (temper == kBold && toCall == 0) {
        play(seat, Move::Raise, table_.settings.stake);
    } else {
        play(seat, Move::Call);
    }
}

void BettingDealer::play(Seat& seat, Move move, int raise) {
    table_.endTurn();
    ++movesMade_;
    Hand& hand = handOf(seat);
    hand.hasActed = true;

    Writer report;
    if (move == Move::Fold) {
        hand.folded = true;
    } else {
        const std::int64_t wanted = std::int64_t{betLevel_} - hand.bet + raise;
        const int amount = putIn(seat, move == Move::AllIn ? table_.money(seat) : wanted);
        // The client takes any other move as the new level, even one that falls short of the old.
        if (hand.bet <= betLevel_) move = Move::Call;
        betLevel_ = std::max(betLevel_, hand.bet);
        report.int32(table_.money(seat)).int32(amount);
    }

    const bool isContested = contenders().size() > 1;
    Seat* next = isContested ? nextToAct(seat.number) : nullptr;
    table_.turnUserId = next ? next->userId() : Table::kNobody;
    table_.act(seat.userId(), callSubCommand_ + static_cast<int>(move), report.int32(table_.turnUserId));
    if (next) return prompt(*next);

    isBetting_ = false;
    for (auto& [number, each] : hands_) each.hasActed = false;
    table_.after(kPauseAfterRound, [this, isContested] { isContested ? onBettingOver() : settle(); });
}

int BettingDealer::putIn(Seat& seat, std::int64_t amount) {
    const int paid =
        -table_.credit(seat, -static_cast<int>(std::min<std::int64_t>(amount, table_.money(seat))));
    handOf(seat).bet += paid;
    return paid;
}

void BettingDealer::settle() {
    isShowdown_ = contenders().size() > 1;
    sharePot();
    describe();
    table_.finish(isShowdown_, Writer().number(0).int32(pot()).raw(afterPot()), kPayoutSeconds);
}

// The best hands take from everybody as much as they have bet themselves; what is left goes to the next best.
void BettingDealer::sharePot() {
    std::map<int, int> unpaid;
    for (const auto& [number, hand] : hands_) unpaid[number] = hand.bet;
    const auto strengthOf = [this](const Seat* seat) { return isShowdown_ ? strength(handOf(*seat)) : 0; };
    const auto unpaidOf = [&unpaid](const Seat* seat) { return unpaid[seat->number]; };

    std::vector<Seat*> left = contenders();
    for (int place = 1; !left.empty(); ++place) {
        const std::int64_t best = strengthOf(std::ranges::max(left, {}, strengthOf));
        std::vector<Seat*> winners = left;
        std::erase_if(winners, [&](const Seat* seat) { return strengthOf(seat) < best; });

        const int reach = unpaidOf(std::ranges::min(winners, {}, unpaidOf));
        int pool = 0;
        for (auto& [number, amount] : unpaid) {
            pool += std::min(amount, reach);
            amount -= std::min(amount, reach);
        }
        for (int shares = static_cast<int>(winners.size()); Seat * winner : winners) {
            pool -= table_.credit(*winner, pool / shares--);
            if (winner->result == 0 && winner->change > 0) winner->result = place;
        }
        std::erase_if(left, [&](const Seat* seat) { return unpaidOf(seat) == 0; });
    }
    // What nobody matched goes back.
    for (Seat* seat : table_.players()) table_.credit(*seat, unpaidOf(seat));
}

}  // namespace standin
