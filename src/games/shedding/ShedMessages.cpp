#include "games/shedding/ShedMessages.h"

#include <algorithm>
#include <limits>

#include "core/CardImages.h"

namespace kovrane {
namespace {

Combo readCombo(DantaInChim& body) {
    return {ComboType{body.readByte()}, readCards(body)};
}

HandOver readHandOver(DantaInChim& body) {
    return {body.readFlag(), body.readInt()};
}

// What a play and a cut have in common, from the type on.
PlayReport readReport(int userId, DantaInChim& body, const ShedWire& wire) {
    PlayReport report{.play = {userId, readCombo(body)}, .place = body.readByte()};
    if (wire.listsPutOut) report.putOutUserIds = body.readList(body.readByte(), &DantaInChim::readInt);
    report.handOver = readHandOver(body);
    return report;
}

bool hasRealCards(const Play& play) {
    return std::ranges::all_of(play.combo.cards, isInDeck);
}

}  // namespace

std::optional<int> readTurn(DantaInChim& body) {
    return ifWhole(body, body.readInt());
}

std::optional<PlayReport> readPlay(DantaInChim& body, const ShedWire& wire) {
    const PlayReport report = readReport(body.readInt(), body, wire);
    return ifWhole(body, report, hasRealCards(report.play));
}

std::optional<PlayReport> readCut(DantaInChim& body, const ShedWire& wire) {
    const int cutterId = body.readInt();
    CutPayment payment{
        .amount = body.readInt(), .victimMoney = body.readInt(), .cutterMoney = body.readInt()};
    PlayReport report = readReport(cutterId, body, wire);
    payment.cutterGain = wire.reportsCutterGain ? body.readInt() : payment.amount;
    report.payment = payment;
    // The victim's change is the amount with its sign turned, which the lowest integer cannot have.
    return ifWhole(body, report,
                   hasRealCards(report.play) && payment.amount != std::numeric_limits<int>::min());
}

std::optional<HandOver> readPass(DantaInChim& body) {
    return ifWhole(body, readHandOver(body));
}

std::optional<Trick> readTrick(DantaInChim& data) {
    Trick trick = data.readList(data.readByte(), [](DantaInChim& in) {
        return Play{in.readInt(), readCombo(in)};
    });
    std::erase_if(trick, [](const Play& play) { return play.combo.cards.empty(); });
    return ifWhole(data, trick, std::ranges::all_of(trick, hasRealCards));
}

std::optional<SeatCards> readSeatCards(DantaInChim& data, const ShedWire& wire) {
    const SeatCards seat{data.readByte(), data.readBytes(wire.seatExtraBytes), readCards(data)};
    const auto isKnown = [](CardByte card) { return card == kFaceDownCard || isInDeck(card); };
    return ifWhole(data, seat, std::ranges::all_of(seat.hand, isKnown));
}

DataOutChim playRequest(const Combo& combo, const Trick& trick, const ShedWire& wire) {
    const ShedMove move = isCut(combo, trick) ? ShedMove::Cut : ShedMove::Play;
    return DataOutChim::of(Byte{wire.subCommandOf(move)}, Byte{combo.type}, countedCards(combo.cards));
}

DataOutChim passRequest(const ShedWire& wire) {
    return DataOutChim::of(Byte{wire.subCommandOf(ShedMove::Pass)});
}

}  // namespace kovrane
