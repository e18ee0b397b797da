#include "games/baanimalcay/ThreeCardMessages.h"

namespace kovrane {

std::optional<Verdict> verdictOf(int resultPlace) {
    const Verdict verdict{resultPlace};
    if (verdict < Verdict::Win || verdict > Verdict::Loss) return std::nullopt;
    return verdict;
}

HandRecord readBaAnimalcayRecord(DantaInChim& data) {
    HandRecord record;
    data.readByte();  // The server's own.
    record.points = data.readByte();
    record.handStatus = data.readByte();
    readBetAndHand(data, record);
    return record;
}

HandRecord readLiengRecord(DantaInChim& data) {
    HandRecord record;
    record.showsHand = data.readFlag();
    data.readBytes(2);  // Whether the player still bets, and a byte of the server's own.
    record.points = data.readByte();
    readBetAndHand(data, record);
    return record;
}

std::optional<std::vector<DealtHand>> readDeal(DantaInChim& body) {
    std::vector<DealtHand> hands = body.readList(body.readByte(), [](DantaInChim& entry) {
        return DealtHand{.userId = entry.readInt(), .cards = readCards(entry)};
    });
    if (body.ranShort()) return std::nullopt;
    return hands;
}

}  // namespace kovrane
