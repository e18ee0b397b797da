#include "games/betting/TurnBoard.h"

#include <algorithm>
#include <utility>

#include "core/RSound.h"
#include "games/betting/TurnBar.h"

namespace kovrane {
namespace {

constexpr int kDealDelayMs = 1000;
constexpr int kPlacelessPayoutMs = 2000;

constexpr Voice kCallVoices[]{{8, PathId{1000}}, {16, PathId{1002}}};
constexpr Voice kRaiseVoices[]{{8, PathId{1001}}, {16, PathId{1004}}, {21, PathId{1005}}};
constexpr Voice kAllInVoices[]{{8, PathId{999}}, {16, PathId{1005}}};
constexpr Voice kFoldVoices[]{{15, PathId{1003}}};
// In the order of BetMove.
constexpr std::span<const Voice> kVoices[]{kCallVoices, kRaiseVoices, kAllInVoices, kFoldVoices};

}  // namespace

void TurnBoard::showRound() {
    BettingBoard::showRound();
    resumeTurnRing();
}

void TurnBoard::startGame() {
    betLevel = stake;
    for (TurnPlayer* player : seated<TurnPlayer>()) player->showBet(player->handBet);
    dealer().dealHands(kDealDelayMs);
}

void TurnBoard::startTurn() {
    passTurnTo(currentUserId);
    layoutTurn();
}

void TurnBoard::layoutTurn() {
    auto& bar = scene().control<TurnBar>();
    bar.hideAll();
    const auto* own = ownPlayer<TurnPlayer>();
    if (own && isPlaying() && isOwnTurn())
        bar.offerMoves(raiseRange(stake, betLevel, own->handBet, own->money),
                       own->hand.size() + own->pendingCards.size());
}

void TurnBoard::onAction(GameAction& action) {
    // A late move would overwrite the final balances and take the ready button away.
    if (!isPlaying()) return;
    if (action.subCommand == TurnNotice::kSubCommand) {
        if (const auto notice = readTurnNotice(action.body)) onTurn(*notice);
    } else if (const auto move = betMoveOf(action.subCommand, rules_.callSubCommand)) {
        if (const auto report = readBetReport(*move, action.body)) onMove(action.userId, *report);
    }
}

void TurnBoard::onTurn(const TurnNotice& notice) {
    currentUserId = notice.userId;
    if (notice.startsNow) startTurn();
}

void TurnBoard::onMove(int userId, const BetReport& report) {
    playVoiceOf(userId, kVoices[static_cast<int>(report.move)]);
    // A fold dims the whole hand, and the end of the deal must not start this turn a second time.
    completeDeal();
    if (auto* player = findPlayer<TurnPlayer>(userId)) {
        announce(*player, report);
        if (report.move == BetMove::Fold) {
            player->fold();
            playEffect(PathId::FoldSound);
        } else {
            applyBet(*player, report);
        }
    }
    currentUserId = report.nextUserId;
    startTurn();
}

void TurnBoard::applyBet(TurnPlayer& player, const BetReport& report) {
    player.handBet = clampMoney(std::int64_t{player.handBet} + report.amount);
    player.setMoney(report.moneyLeft);
    player.showBet(report.amount);
    // An all-in that falls short of the level leaves it where it is: the others still have to match the
    // highest bet.
    if (report.move != BetMove::Call) {
        betLevel = std::max(betLevel, player.handBet);
    } else if (report.amount == 0) {
        playEffect(PathId::CheckSound);
    }
}

void TurnBoard::onPlayerLeaving(TablePlayer& player) {
    std::erase(payoutQueue_, static_cast<TurnPlayer*>(&player));
    BettingBoard::onPlayerLeaving(player);
}

void TurnBoard::showResult(DantaInChim&) {
    payoutQueue_ = seated<TurnPlayer>();
    for (TurnPlayer* player : payoutQueue_) {
        showFinalHand(*player);
        player->collectBet();
    }
    runAfter(rules_.firstPayoutMs, {this, &TurnBoard::payNextPlace});
}

void TurnBoard::payNextPlace() {
    beforePayout();
    std::vector<Claim> claims;
    for (const TurnPlayer* player : payoutQueue_)
        claims.push_back({player->resultPlace, player->moneyChange});
    const std::optional<std::size_t> next = nextPayee(claims);
    if (!next) return finishPayout();

    const RefPtr<TurnPlayer> payee = payoutQueue_[*next];
    std::erase(payoutQueue_, payee);
    payee->takePot();
    showPayout(*payee);
    pot = potAfterPaying(pot, payee->moneyChange);

    const auto hasWon = [](const TurnPlayer* player) { return player->moneyChange > 0; };
    if (pot <= 0 || std::ranges::none_of(payoutQueue_, hasWon)) return finishPayout();
    potView().showChips(pot);
    runAfter(payee->resultPlace == 0 ? kPlacelessPayoutMs : rules_.nextPayoutMs,
             {this, &TurnBoard::payNextPlace});
}

void TurnBoard::finishPayout() {
    pot = 0;
    potView().clearChips();
    for (TurnPlayer* unpaid : std::exchange(payoutQueue_, {})) unpaid->refreshMoney();
}

void TurnBoard::resetRound() {
    BettingBoard::resetRound();
    betLevel = stake;
}

}  // namespace kovrane
