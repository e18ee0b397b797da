#include "games/sam/binh/BinhMessages.h"

#include <algorithm>

#include "core/CardImages.h"
#include "games/sam/binh/BinhUtils.h"

namespace kovrane {
namespace {

constexpr int kUpdateArrangement = 1;
constexpr int kSubmitArrangement = 3;

bool isPossibleHand(const CardBytes& cards) {
    const auto isPossible = [&](CardByte card) {
        return card == kFaceDownCard || (isBinhCard(card) && std::ranges::count(cards, card) == 1);
    };
    return cards.size() <= kBinhCardCount && std::ranges::all_of(cards, isPossible);
}

BinhHandType readType(DantaInChim& message) {
    return static_cast<BinhHandType>(message.readByte());
}

BinhBalance readBalance(DantaInChim& body) {
    return {.userId = body.readInt(), .money = body.readInt(), .change = body.readInt()};
}

BinhSpecialHand readSpecialHand(DantaInChim& body) {
    return {.balance = readBalance(body), .type = readType(body), .cards = readCards(body)};
}

BinhHandResult readHandResult(DantaInChim& data) {
    return {
        .userId = data.readInt(), .gain = data.readInt(), .type = readType(data), .combo = readCards(data)};
}

}  // namespace

std::optional<BinhSeatData> readBinhSeatData(DantaInChim& data) {
    // Two status bytes that the table does not show.
    data.readByte();
    data.readByte();
    BinhSeatData seat{.handedIn = data.readByte() != 0, .cards = readCards(data)};
    return ifWhole(data, seat, isPossibleHand(seat.cards));
}

std::optional<std::vector<int>> readArrangedPlayers(DantaInChim& body) {
    return ifWhole(body, body.readList(body.readByte(), &DantaInChim::readInt));
}

std::optional<BinhSettlement> readBinhSettlement(DantaInChim& body) {
    return ifWhole(body, BinhSettlement{.settler = readBalance(body),
                                        .others = body.readList(body.readByte(), readBalance)});
}

std::optional<std::vector<BinhSpecialHand>> readSpecialHands(DantaInChim& body) {
    std::vector<BinhSpecialHand> hands = body.readList(body.readByte(), readSpecialHand);
    const auto isSound = [](const BinhSpecialHand& hand) {
        return !isSpecial(hand.type) || (hand.cards.size() == kBinhCardCount && isPossibleHand(hand.cards));
    };
    return ifWhole(body, hands, std::ranges::all_of(hands, isSound));
}

std::optional<BinhResults> readBinhResults(DantaInChim& data) {
    BinhResults results;
    for (auto& row : results) row = data.readList(data.readByte(), readHandResult);
    return ifWhole(data, std::move(results));
}

DataOutChim updateArrangementRequest(const CardBytes& cards) {
    return DataOutChim::of(Byte{kUpdateArrangement}, countedCards(cards));
}

DataOutChim submitArrangementRequest(const BinhArrangement& arrangement) {
    DataOutChim payload = DataOutChim::of(Byte{kSubmitArrangement});
    for (const BinhHand& hand : arrangement) {
        payload.write(Byte{static_cast<int>(hand.type)}, countedCards(hand.combo));
    }
    return payload.write(countedCards(BinhUtils::cardsOf(arrangement)));
}

}  // namespace kovrane
