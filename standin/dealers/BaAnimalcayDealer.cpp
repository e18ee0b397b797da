#include "standin/dealers/BaAnimalcayDealer.h"

#include <algorithm>

#include "standin/table/Cards.h"

namespace standin {

namespace {

constexpr int kBet = 0;
constexpr int kDeal = 1;
constexpr int kShow = 2;

constexpr int kWin = 1;
constexpr int kDraw = 2;
constexpr int kLoss = 3;

constexpr int kHandSize = 3;
constexpr int kMaxBetInStakes = 10;
constexpr double kPause = 1;
constexpr double kDealSeconds = 2;
constexpr double kSecondsPerSeat = 0.5;

// A card is four times its rank plus its suit. The twos to nines are ranks 1 to 8, and the aces rank 10.
constexpr int kAce = 10;

bool isInPack(int card) {
    const int rank = card / kSuits;
    return (rank >= 1 && rank <= 8) || rank == kAce;
}

int points(const Bytes& cards) {
    int sum = 0;
    for (const int card : cards) sum += card / kSuits == kAce ? 1 : card / kSuits + 1;
    return (sum - 1) % 10 + 1;
}

// The highest card decides between equal points.
std::pair<int, int> strength(const Bytes& cards) {
    return {points(cards), std::ranges::max(cards)};
}

}  // namespace

void BaAnimalcayDealer::deal() {
    hands_.clear();
    for (const Seat* seat : table_.players()) hands_[seat->number] = {};
    const auto next = hands_.upper_bound(bankerSeat_);
    bankerSeat_ = (next == hands_.end() ? hands_.begin() : next)->first;
    hands_[bankerSeat_].status = Status::Waiting;

    describe();
    table_.start(table_.seats().at(bankerSeat_).userId());
    for (Seat* seat : table_.players()) {
        const int stakes = table_.isUser(*seat) ? 1 : 1 + (seat->number + bankerSeat_) % 3;
        table_.after(patience(*seat), [this, seat, stakes] { bet(*seat, stakes * table_.settings.stake); });
    }
}

void BaAnimalcayDealer::onAction(int subCommand, Reader& arguments) {
    if (subCommand == kBet) bet(*table_.userSeat(), arguments.int32());
    if (subCommand == kShow) show(*table_.userSeat());
}

void BaAnimalcayDealer::describe() {
    table_.data = {0};
    for (Seat* seat : table_.players()) {
        const Hand& hand = hands_.at(seat->number);
        Writer record;
        record.byte(0).byte(hand.status == Status::Shown ? points(hand.cards) : -1);
        record.byte(static_cast<int>(hand.status)).int32(hand.bet).int32(table_.money(*seat));
        seat->data = record.raw(countedHand(hand.cards, isOpen(*seat)));
    }
}

void BaAnimalcayDealer::bet(Seat& seat, int amount) {
    Hand& hand = hands_.at(seat.number);
    if (hand.status != Status::Betting) return;
    const int stake = table_.settings.stake;
    hand.status = Status::Waiting;
    hand.bet = -table_.credit(seat, -std::clamp(amount, stake, kMaxBetInStakes * stake));
    table_.act(seat.userId(), kBet, Writer().int32(hand.bet));
    if (allAre(Status::Waiting)) table_.after(kPause, [this] { dealCards(); });
}

void BaAnimalcayDealer::dealCards() {
    Bytes pack = table_.shuffledDeck();
    std::erase_if(pack, [](int card) { return !isInPack(card); });
    Reader deck(pack);

    Writer dealt;
    dealt.byte(static_cast<int>(hands_.size()));
    for (Seat* seat : table_.players()) {
        Hand& hand = hands_.at(seat->number);
        hand.status = Status::Holding;
        hand.cards = deck.raw(kHandSize);
        dealt.int32(seat->userId()).raw(countedHand(hand.cards, isOpen(*seat)));
        table_.after(kDealSeconds + patience(*seat), [this, seat] { show(*seat); });
    }
    table_.act(table_.turnUserId, kDeal, dealt);
}

void BaAnimalcayDealer::show(Seat& seat) {
    Hand& hand = hands_.at(seat.number);
    if (hand.status != Status::Holding) return;
    hand.status = Status::Shown;
    table_.act(seat.userId(), kShow, counted(hand.cards));
    if (allAre(Status::Shown)) table_.after(kPause, [this] { settle(); });
}

void BaAnimalcayDealer::settle() {
    Seat& banker = table_.seats().at(bankerSeat_);
    std::vector<Seat*> winners;
    for (Seat* seat : table_.players()) {
        if (seat == &banker) continue;
        const Hand& hand = hands_.at(seat->number);
        seat->result = strength(hand.cards) > strength(hands_.at(bankerSeat_).cards) ? kWin : kLoss;
        if (seat->result == kWin) {
            winners.push_back(seat);
        } else {
            table_.credit(banker, hand.bet);
        }
    }
    // The bank collects before it pays, and pays as far as its money goes.
    for (Seat* seat : winners) {
        const int bet = hands_.at(seat->number).bet;
        table_.credit(*seat, bet - table_.credit(banker, -bet));
    }
    banker.result = banker.change > 0 ? kWin : banker.change < 0 ? kLoss : kDraw;
    describe();
    table_.finish(1, Writer().number(0));
}

double BaAnimalcayDealer::patience(const Seat& seat) const {
    return table_.isUser(seat) ? table_.settings.turnSeconds : kPause + seat.number * kSecondsPerSeat;
}

bool BaAnimalcayDealer::allAre(Status status) const {
    return std::ranges::all_of(hands_, [status](const auto& entry) { return entry.second.status == status; });
}

bool BaAnimalcayDealer::isOpen(const Seat& seat) const {
    return table_.isUser(seat) || hands_.at(seat.number).status == Status::Shown;
}

}  // namespace standin
