#include "games/baanimalcay/BaAnimalcayBoard.h"

#include <algorithm>
#include <utility>

#include "core/RSound.h"
#include "games/baanimalcay/BaAnimalcay.h"
#include "games/baanimalcay/BaAnimalcayControl.h"

namespace kovrane {
namespace {

constexpr PathId kShowSound{949};
constexpr Voice kBetVoices[]{{15, PathId{1005}}};
constexpr Voice kDealtVoices[]{{30, PathId{996}}};

}  // namespace

bool BaAnimalcayBoard::isDealing() const {
    return std::ranges::any_of(seated(),
                               [](const TablePlayer* player) { return !player->pendingCards.empty(); });
}

BaAnimalcayControl& BaAnimalcayBoard::control() const {
    return scene().control<BaAnimalcayControl>();
}

void BaAnimalcayBoard::updateOwnerMark() {
    BettingBoard::updateOwnerMark();
    scene<BaAnimalcay>().updateBankerMark(currentUserId);
}

void BaAnimalcayBoard::resumeGame() {
    const auto* own = ownPlayer<BettingPlayer>();
    if (!own || !own->isPlaying()) return;
    handStarted = true;
    // The others are waiting, so a user who comes back without a bet makes the least one unasked.
    if (own->handStatus == kMustBet && !isOwnBank()) control().onBetClicked();
    if (own->handStatus == kMustShow) control().showShowButton();
}

void BaAnimalcayBoard::startGame() {
    updateOwnerMark();
    control().setBetEnabled(getOwnPlayer() && !isOwnBank());
}

void BaAnimalcayBoard::onAction(GameAction& action) {
    // A late move would change the final balances, or deal onto a cleared table.
    if (!isPlaying()) return;
    switch (BaAction{action.subCommand}) {
        case BaAction::Bet: return onBet(action.userId, action.body);
        case BaAction::Deal: return onDeal(action.body);
        case BaAction::Show: return onShow(action.userId, action.body);
    }
}

// The message carries the whole bet, which replaces an earlier one.
void BaAnimalcayBoard::onBet(int userId, DantaInChim& body) {
    const int total = body.readInt();
    if (body.ranShort() || total < 0) return;
    playVoiceOf(userId, kBetVoices);
    auto* player = findPlayer<BettingPlayer>(userId);
    if (!player) return;

    player->setMoney(clampMoney(std::int64_t{player->money} + player->handBet - total));
    player->handBet = total;
    player->showBet(total);
    if (player->isOwn()) control().setBetEnabled(false);
}

void BaAnimalcayBoard::onDeal(DantaInChim& body) {
    std::optional<std::vector<DealtHand>> hands = readDeal(body);
    if (!hands) return;
    dealer().landAll();
    for (DealtHand& dealt : *hands) {
        if (TablePlayer* player = findPlayer(dealt.userId)) player->hand = std::move(dealt.cards);
    }
    for (const BettingPlayer* player : seated<BettingPlayer>()) player->cardView().clear();
    dealer().dealHands();
}

void BaAnimalcayBoard::finishDeal() {
    if (!std::exchange(handStarted, false)) return;
    control().setBetEnabled(false);
    control().showShowButton();
    playVoice(kDealtVoices);
}

void BaAnimalcayBoard::onShow(int userId, DantaInChim& body) {
    CardBytes cards = readCards(body);
    if (body.ranShort()) return;
    playEffect(kShowSound);
    auto* player = findPlayer<BettingPlayer>(userId);
    if (!player) return;

    player->hand = std::move(cards);
    player->pendingCards.clear();
    player->showHand(CardRow::Entrance::Spread);
    if (player->isOwn()) control().hideAll();
}

void BaAnimalcayBoard::onPlayerLeaving(TablePlayer& player) {
    if (player.userId == currentUserId) currentUserId = ownerId;
    BettingBoard::onPlayerLeaving(player);
}

void BaAnimalcayBoard::showResult(DantaInChim&) {
    for (BaAnimalcayPlayer* player : seated<BaAnimalcayPlayer>()) {
        if (player->playState == PlayState::Result) player->showSettlement();
    }
}

}  // namespace kovrane
