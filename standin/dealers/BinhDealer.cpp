#include "standin/dealers/BinhDealer.h"

#include <algorithm>

#include "standin/table/Cards.h"

namespace standin {

namespace {

enum Move { kUpdate = 1, kSubmit = 3 };
enum Report { kPlayerArranged = 3, kPlayersArranged = 4, kSpecialHands = 7 };

constexpr int kHandSize = 13;
constexpr int kLowestCard = 4;
constexpr int kMisset = 0xFF;
constexpr int kPlayedOut = 1;
constexpr int kStakesForSpecial = 6;

constexpr int kArrangeSeconds = 60;
constexpr double kDealSecondsPerPlayer = 1.05;
constexpr double kThinkingSecondsPerSeat = 2;
constexpr double kPauseSeconds = 1;
constexpr double kSpecialShowSeconds = 4;
// The client's show of the three rows and the totals.
constexpr double kResultSeconds = 16;

Bytes readCounted(Reader& reader) {
    return reader.raw(static_cast<std::uint8_t>(reader.byte()));
}

}  // namespace

BinhDealer::BinhDealer(Table& table) : table_(table) {
    table_.settings.turnSeconds = std::max(table_.settings.turnSeconds, kArrangeSeconds);
}

void BinhDealer::deal() {
    holdings_.clear();
    Reader deck(table_.shuffledDeck());
    for (Seat* seat : table_.players()) {
        Holding& holding = holdings_[seat->number] = {.seat = seat};
        for (const int card : deck.raw(kHandSize)) holding.cards.push_back(kLowestCard + card);
    }
    describe();
    table_.start(table_.ownerId);
    table_.after(kDealSecondsPerPlayer * holdings_.size(), [this] { startArranging(); });
}

void BinhDealer::startArranging() {
    for (auto& [number, entry] : holdings_) {
        Holding& holding = entry;
        if (!table_.isUser(*holding.seat)) {
            table_.after(kThinkingSecondsPerSeat * holding.seat->number, [this, &holding] {
                holding.cards = binh::arrangeGreedily(holding.cards);
                onArranged(holding);
            });
        } else if (!holding.isArranged) {
            table_.giveTurn(*holding.seat, [this, &holding] { onTimeUp(holding); });
        }
    }
}

void BinhDealer::onAction(int subCommand, Reader& arguments) {
    Holding& holding = holdingOf(*table_.userSeat());
    if (holding.isArranged || (subCommand != kUpdate && subCommand != kSubmit)) return;
    // The client's own verdict on each row counts for nothing.
    for (int row = 0; subCommand == kSubmit && row < binh::kRows; ++row) {
        arguments.byte();
        readCounted(arguments);
    }
    const Bytes cards = readCounted(arguments);
    if (!std::ranges::is_permutation(cards, holding.cards)) return;
    holding.cards = cards;
    if (subCommand == kSubmit) onArranged(holding);
}

void BinhDealer::describe() {
    for (Seat* seat : table_.players()) {
        const Holding& holding = holdingOf(*seat);
        const bool isSeen = holding.isOpen || table_.isUser(*seat);
        const Bytes cards = isSeen ? holding.cards : Bytes(kHandSize, kFaceDown);
        seat->data = Writer().zeros(2).byte(holding.isArranged).raw(counted(cards));
    }
}

void BinhDealer::onArranged(Holding& holding) {
    holding.isArranged = true;
    table_.act(holding.seat->userId(), kPlayerArranged);
    compareWhenAllArranged();
}

// The cards count as they lie.
void BinhDealer::onTimeUp(Holding& holding) {
    if (holding.isArranged) return;
    holding.isArranged = true;
    table_.act(Table::kNobody, kPlayersArranged, Writer().byte(1).int32(holding.seat->userId()));
    compareWhenAllArranged();
}

void BinhDealer::compareWhenAllArranged() {
    if (!std::ranges::all_of(holdings_, [](const auto& entry) { return entry.second.isArranged; })) return;
    for (auto& [number, holding] : holdings_) {
        holding.special = binh::specialOf(holding.cards);
        holding.rows = binh::evaluateRows(holding.cards);
    }
    table_.after(paySpecials() ? kSpecialShowSeconds : kPauseSeconds, [this] { finish(); });
}

int BinhDealer::pay(Holding& loser, Holding& winner, int stakes) {
    return table_.credit(*winner.seat, -table_.credit(*loser.seat, -stakes * table_.settings.stake));
}

bool BinhDealer::paySpecials() {
    if (std::ranges::none_of(holdings_, [](const auto& entry) { return entry.second.special != 0; }))
        return false;
    for (auto& [winnerNumber, winner] : holdings_) {
        for (auto& [loserNumber, loser] : holdings_) {
            if (winner.special > loser.special) pay(loser, winner, kStakesForSpecial);
        }
    }

    Writer report;
    report.byte(static_cast<int>(holdings_.size()));
    for (auto& [number, holding] : holdings_) {
        holding.isOpen = holding.special != binh::kNoSpecial;
        report.int32(holding.seat->userId()).int32(table_.money(*holding.seat)).int32(holding.seat->change);
        report.byte(holding.special).raw(counted(holding.isOpen ? holding.cards : Bytes{}));
    }
    table_.act(Table::kNobody, kSpecialHands, report);
    return true;
}

void BinhDealer::payRows() {
    for (auto& [winnerNumber, winner] : holdings_) {
        for (auto& [loserNumber, loser] : holdings_) {
            if (winner.special || loser.special || binh::isMisset(winner.rows)) continue;
            for (int row = 0; row < binh::kRows; ++row) {
                if (!binh::isMisset(loser.rows) && !binh::beats(winner.rows[row], loser.rows[row])) continue;
                const int paid = pay(loser, winner, 1);
                winner.gains[row] += paid;
                loser.gains[row] -= paid;
            }
        }
    }
}

// The client flies the chips towards the head of the list.
Bytes BinhDealer::rowResults(int row) const {
    std::vector<const Holding*> ranking;
    for (const auto& [number, holding] : holdings_) ranking.push_back(&holding);
    std::ranges::stable_sort(ranking, std::greater{}, [row](const Holding* h) { return h->gains[row]; });

    Writer out;
    out.byte(static_cast<int>(ranking.size()));
    for (const Holding* holding : ranking) {
        const binh::Hand& hand = holding->rows[row];
        const int ordinaryType = binh::isMisset(holding->rows) ? kMisset : hand.type;
        out.int32(holding->seat->userId()).int32(holding->gains[row]);
        out.byte(holding->special ? holding->special : ordinaryType);
        out.raw(counted(Reader(hand.cards).raw(hand.comboSize)));
    }
    return out;
}

void BinhDealer::finish() {
    payRows();
    for (auto& [number, holding] : holdings_) holding.isOpen = true;
    describe();
    Writer results;
    results.number(0).int32(0);
    for (int row = 0; row < binh::kRows; ++row) results.raw(rowResults(row));
    table_.finish(kPlayedOut, results, kResultSeconds);
}

}  // namespace standin
