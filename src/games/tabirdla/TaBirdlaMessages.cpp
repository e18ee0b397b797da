#include "games/tabirdla/TaBirdlaMessages.h"

#include <algorithm>
#include <limits>

namespace kovrane::tabirdla {
namespace {

using namespace TaBirdlaUtils;

constexpr int kDrawnFlag = 1;
constexpr int kLaidDownFlag = 2;
constexpr int kNoPoints = 255;

bool areInDeck(const CardBytes& cards) {
    return std::ranges::all_of(cards, isInDeck);
}

bool isCardOrFaceDown(CardByte card) {
    return card == kFaceDownCard || isInDeck(card);
}

Melds readMelds(DantaInChim& message) {
    return message.readList(message.readByte(), readCards);
}

DataOutChim countedMelds(const Melds& melds) {
    DataOutChim payload = DataOutChim::of(Byte{melds.size()});
    for (const Meld& meld : melds) payload.write(countedCards(meld));
    return payload;
}

}  // namespace

std::optional<Progress> readProgress(DantaInChim& data) {
    data.readInt();  // An id that the client has no use for.
    const Progress progress{data.readByte(), data.readByte(), data.readByte(), data.readInt()};
    return ifWhole(data, progress, progress.deckCount >= 0 && isCardOrFaceDown(progress.lastDiscard));
}

std::optional<SeatRecord> readSeatRecord(DantaInChim& data) {
    RoundCards cards;
    data.readByte();
    if (const int points = data.readUnsignedByte(); points != kNoPoints) cards.resultPoints = points;
    const int turnFlags = data.readUnsignedByte();
    cards.hasDrawn = turnFlags & kDrawnFlag;
    cards.hasLaidDown = turnFlags & kLaidDownFlag;
    CardBytes hand = readCards(data);

    // The record may end after any of its lists.
    if (data.getRemaining() > 0) cards.discards = readCards(data);
    if (data.getRemaining() > 0) cards.takenCards = readCards(data);
    if (data.getRemaining() > 0) cards.laidMelds = readMelds(data);
    if (data.getRemaining() > 0) cards.resultKind = data.readByte();

    for (const CardByte card : cards.takenCards) {
        if (!containsCard(card, hand)) hand.push_back(card);
    }
    const bool isInRange = hand.size() <= kMaxHandSize && std::ranges::all_of(hand, isCardOrFaceDown) &&
                           areInDeck(cards.discards) && areInDeck(cards.takenCards) &&
                           std::ranges::all_of(cards.laidMelds, areInDeck);
    return ifWhole(data, SeatRecord{hand, cards}, isInRange);
}

std::optional<TurnChange> readTurnChange(DantaInChim& body) {
    return ifWhole(body, TurnChange{body.readInt(), TurnChange::Kind{body.readByte()}});
}

std::optional<Discard> readDiscard(DantaInChim& body) {
    const Discard discard{body.readByte(), body.readInt()};
    return ifWhole(body, discard, isInDeck(discard.card));
}

std::optional<Take> readTake(DantaInChim& body) {
    Take take{body.readByte(), body.readByte(), body.readInt()};
    body.readByte();
    take.amount = body.readInt();
    take.takerMoney = body.readInt();
    take.victimMoney = body.readInt();
    take.gain = body.readInt();
    // The victim's change is the amount with its sign turned, which the lowest integer cannot have.
    return ifWhole(body, take, isInDeck(take.card) && take.amount != std::numeric_limits<int>::min());
}

std::optional<Draw> readDraw(DantaInChim& body, bool isOwn) {
    const Draw draw{body.readByte(), isOwn ? body.readByte() : CardByte{kFaceDownCard}};
    return ifWhole(body, draw, !isOwn || isInDeck(draw.card));
}

std::optional<Melds> readLayDown(DantaInChim& body) {
    body.readByte();  // Whether the player can send cards, which the client works out for itself.
    const Melds melds = readMelds(body);
    return ifWhole(body, melds, std::ranges::all_of(melds, areInDeck));
}

std::optional<Sends> readSend(DantaInChim& body) {
    const Sends sends = body.readList(body.readByte(), [](DantaInChim& in) {
        return TaBirdlaCardGui{in.readInt(), in.readByte(), readCards(in)};
    });
    return ifWhole(body, sends, areInDeck(flattenSends(sends)));
}

DataOutChim discardRequest(CardByte card) {
    return DataOutChim::of(Byte{Move::Discard}, Byte{card});
}

DataOutChim takeRequest(CardByte card, int victimId, const Melds& melds) {
    return DataOutChim::of(Byte{Move::Take}, Byte{card}, Int32{victimId}, countedMelds(melds));
}

DataOutChim drawRequest() {
    return DataOutChim::of(Byte{Move::Draw});
}

DataOutChim layDownRequest(const Melds& melds, bool canSendMore) {
    return DataOutChim::of(Byte{Move::LayDown}, Byte{canSendMore}, countedMelds(melds));
}

DataOutChim sendRequest(const Sends& sends) {
    DataOutChim payload = DataOutChim::of(Byte{Move::Send}, Byte{sends.size()});
    for (const auto& [ownerId, meldIndex, cards] : sends) {
        payload.write(Int32{ownerId}, Byte{meldIndex}, countedCards(cards));
    }
    return payload;
}

DataOutChim declarationRequest(const Declaration& declaration) {
    DataOutChim payload = DataOutChim::of(Byte{Move::Declare}, Byte{declaration.kind});
    if (declaration.kind == Declaration::Kind::ThreeTaken) payload.writeInt(declaration.previousUserId);
    return payload.write(countedMelds(declaration.melds), countedCards(declaration.leftovers));
}

}  // namespace kovrane::tabirdla
