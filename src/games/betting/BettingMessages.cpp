#include "games/betting/BettingMessages.h"

namespace kovrane {

void readBetAndHand(DantaInChim& message, HandRecord& record) {
    record.handBet = message.readInt();
    record.money = message.readInt();
    record.hand = readCards(message);
}

std::optional<BetMove> betMoveOf(int subCommand, int callSubCommand) {
    const BetMove move{subCommand - callSubCommand};
    if (move < BetMove::Call || move > BetMove::Fold) return std::nullopt;
    return move;
}

std::optional<BetReport> readBetReport(BetMove move, DantaInChim& body) {
    BetReport report{.move = move};
    if (move != BetMove::Fold) {
        report.moneyLeft = body.readInt();
        report.amount = body.readInt();
    }
    report.nextUserId = body.readInt();
    if (body.ranShort()) return std::nullopt;
    return report;
}

std::optional<TurnNotice> readTurnNotice(DantaInChim& body) {
    const TurnNotice notice{.userId = body.readInt(), .startsNow = body.readFlag()};
    if (body.ranShort()) return std::nullopt;
    return notice;
}

}  // namespace kovrane
