#include "standin/dealers/XiBirdtoDealer.h"

#include <algorithm>

#include "standin/table/Cards.h"

namespace standin {

namespace {

constexpr int kRanks = 7;
constexpr int kOpenCard = 1;
constexpr int kCardsOpened = 2;
// The opponents choose one after the other.
constexpr double kSecondsPerChoice = 0.5;

}  // namespace

XiBirdtoDealer::XiBirdtoDealer(Table& table) : FiveCardDealer(table, kRanks) {}

void XiBirdtoDealer::deal() {
    cardsOut_ = kFirstCards;
    for (const Seat* seat : table_.players()) choosing_.insert(seat->number);
    dealFirstCards();
    table_.start(Table::kNobody);

    for (const Seat* seat : table_.players()) {
        const double thinking =
            table_.isUser(*seat) ? table_.settings.turnSeconds : seat->number * kSecondsPerChoice;
        const Bytes& cards = handOf(*seat).cards;
        table_.after(kDealSeconds + thinking,
                     [this, seat, isFirst = cards[0] < cards[1]] { openCard(*seat, isFirst); });
    }
}

void XiBirdtoDealer::onAction(int subCommand, Reader& arguments) {
    if (subCommand == kOpenCard) return openCard(*table_.userSeat(), arguments.byte() == 0);
    FiveCardDealer::onAction(subCommand, arguments);
}

void XiBirdtoDealer::openCard(const Seat& seat, bool isFirst) {
    if (choosing_.erase(seat.number) == 0) return;
    Bytes& cards = handOf(seat).cards;
    if (isFirst) std::ranges::reverse(cards);
    table_.act(seat.userId(), kOpenCard, {cards.back()});
    if (choosing_.empty()) beginBetting();
}

void XiBirdtoDealer::beginBetting() {
    Writer report;
    report.int32(firstToAct()).byte(static_cast<int>(contenders().size()));
    for (const Seat* seat : contenders()) report.int32(seat->userId()).byte(handOf(*seat).cards.back());
    table_.act(Table::kNobody, kCardsOpened, report);
    openBetting(0);
}

Bytes XiBirdtoDealer::dealCards(bool isRest) {
    const int laps = isRest ? kMostCards - cardsOut_ : 1;
    Writer report;
    if (isRest) report.byte(laps);
    report.byte(static_cast<int>(contenders().size()));
    for (int lap = 0; lap < laps; ++lap, ++cardsOut_) {
        for (const Seat* seat : contenders())
            report.int32(seat->userId()).byte(handOf(*seat).cards.emplace_back(draw()));
    }
    return report;
}

Bytes XiBirdtoDealer::closedHand(const Seat& seat) {
    Bytes cards = handOf(seat).cards;
    cards.front() = kFaceDown;
    return countedHand(cards, !choosing_.contains(seat.number));
}

}  // namespace standin
