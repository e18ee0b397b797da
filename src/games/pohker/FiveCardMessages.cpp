#include "games/pohker/FiveCardMessages.h"

#include <algorithm>

namespace kovrane {
namespace {

// XiBirdto plays from the eight to the ace.
bool isInShortDeck(CardByte card) {
    constexpr int kRanks = 7;
    return card >= 0 && rankOf(card) < kRanks;
}

std::optional<SeatRound> readSeatCards(DantaInChim& body, int nextUserId, int count) {
    const auto cards = body.readList(count, [](DantaInChim& in) {
        return SeatCard{in.readInt(), in.readByte()};
    });
    return ifWhole(body, SeatRound{nextUserId, cards},
                   std::ranges::all_of(cards, isInShortDeck, &SeatCard::card));
}

}  // namespace

HandRecord readFiveCardRecord(DantaInChim& data) {
    HandRecord record;
    record.showsHand = data.readFlag();
    data.readFlag();  // Whether the player still bets, which the table does not show.
    record.points = data.readByte();
    data.readByte();  // A second code of the hand, which has no picture.
    record.handStatus = data.readByte();
    readBetAndHand(data, record);
    record.winningCards = readCards(data);
    return record;
}

int readBetLevel(DantaInChim& data) {
    // The table shows neither of the figures around it.
    data.readInt();
    const int level = data.readInt();
    data.readInt();
    return level;
}

std::optional<CardBytes> readSharedCards(DantaInChim& data) {
    const CardBytes cards = readCards(data);
    return ifWhole(data, cards, std::ssize(cards) <= kMostCards && std::ranges::all_of(cards, isInDeck));
}

std::optional<SharedRound> readSharedRound(DantaInChim& body) {
    const int nextUserId = body.readInt();
    const std::optional<CardBytes> cards = readSharedCards(body);
    if (!cards) return std::nullopt;
    return SharedRound{nextUserId, *cards};
}

std::optional<CardByte> readOpenedCard(DantaInChim& body) {
    const CardByte card = body.readByte();
    return ifWhole(body, card, isInShortDeck(card));
}

std::optional<SeatRound> readSeatRound(DantaInChim& body) {
    const int nextUserId = body.readInt();
    return readSeatCards(body, nextUserId, body.readByte());
}

std::optional<SeatRound> readSeatRounds(DantaInChim& body) {
    const int nextUserId = body.readInt();
    const int laps = std::max<int>(body.readByte(), 0);
    const int players = std::max<int>(body.readByte(), 0);
    return readSeatCards(body, nextUserId, laps * players);
}

}  // namespace kovrane
