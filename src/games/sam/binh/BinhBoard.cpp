#include "games/sam/binh/BinhBoard.h"

#include <span>
#include <utility>

#include "core/RSound.h"
#include "games/sam/binh/Binh.h"
#include "games/sam/binh/BinhControl.h"
#include "games/sam/binh/BinhResult.h"
#include "utils/Reversed.h"

namespace kovrane {
namespace {

constexpr PathId kArrangedSound{948};

// One for each row, and one for the totals.
constexpr int kResultSteps = 4;
constexpr int kResultStepMs = 3000;

}  // namespace

Binh& BinhBoard::binh() const {
    return scene<Binh>();
}

void BinhBoard::stop() {
    TableBoard::stop();
    if (getLayer()) binh().arrangeTimer().stop();
}

void BinhBoard::showRound() {
    binh().arrangeTimer().start();
}

void BinhBoard::startGame() {
    countdown = turnSeconds;
    binh().arrangeTimer().stop();
    for (BinhPlayer* player : seated<BinhPlayer>()) player->setArranged(false);
    dealer().dealHands();
}

void BinhBoard::finishDeal() {
    handStarted = false;
    offerSubmit();
    binh().arrangeTimer().start();
}

void BinhBoard::offerSubmit() {
    auto& control = binh().control<BinhControl>();
    const BinhPlayer* own = ownPlayer<BinhPlayer>();
    if (own && own->isArranging()) return control.showSubmitOnly();
    control.hideAll();
}

void BinhBoard::onAction(GameAction& action) {
    switch (BinhReport{action.subCommand}) {
        case BinhReport::PlayerArranged: return onPlayerArranged(action.userId);
        case BinhReport::PlayersArranged: return onPlayersArranged(action.body);
        case BinhReport::Settlement: return onSettlement(action.body);
        case BinhReport::SpecialHands: return onSpecialHands(action.body);
    }
}

bool BinhBoard::markArranged(int userId) {
    BinhPlayer* player = findPlayer<BinhPlayer>(userId);
    if (!player) return false;
    player->setArranged(true);
    if (player->isOwn() && isPlaying()) binh().control().hideAll();
    return true;
}

void BinhBoard::onPlayerArranged(int userId) {
    if (markArranged(userId)) playEffect(kArrangedSound);
}

void BinhBoard::onPlayersArranged(DantaInChim& body) {
    const auto userIds = readArrangedPlayers(body);
    if (!userIds) return;
    for (const int userId : *userIds) markArranged(userId);
}

BinhPlayer* BinhBoard::storeBalance(const BinhBalance& balance) {
    BinhPlayer* player = findPlayer<BinhPlayer>(balance.userId);
    if (!player) return nullptr;
    player->setMoney(balance.money);
    player->moneyChange = balance.change;
    return player;
}

void BinhBoard::onSettlement(DantaInChim& body) {
    const std::optional<BinhSettlement> settlement = readBinhSettlement(body);
    if (!settlement) return;
    BinhPlayer* settler = storeBalance(settlement->settler);
    if (!settler) return;
    for (const BinhBalance& balance : settlement->others) {
        BinhPlayer* other = storeBalance(balance);
        if (!other) continue;
        settler->playMoneyTransfer(*other, balance.change);
        other->panel().showMoneyChange(balance.change, balance.money);
    }
}

void BinhBoard::onSpecialHands(DantaInChim& body) {
    const auto hands = readSpecialHands(body);
    if (!hands) return;
    dealer().complete();
    for (const auto& [balance, handType, cards] : *hands) {
        BinhPlayer* player = storeBalance(balance);
        if (!player) continue;
        if (isSpecial(handType)) {
            player->showSpecial(handType, cards);
            if (player->isOwn() && isPlaying()) binh().control().hideAll();
        }
        player->result<BinhResult>().showMoney(balance.change);
    }
}

void BinhBoard::showResult(DantaInChim& data) {
    binh().arrangeTimer().stop();
    readResults(data);
    startTimer(kResultSteps, kResultStepMs, {this, &BinhBoard::showNextResult}, nullptr);
}

// Without the results of the hands, the show goes straight to the totals.
void BinhBoard::readResults(DantaInChim& data) {
    revealOrder_ = {};
    const std::optional<BinhResults> results = readBinhResults(data);
    if (!results) return;
    for (const BinhRow row : kBinhRows) {
        for (const BinhHandResult& result : (*results)[row]) {
            BinhPlayer* player = findPlayer<BinhPlayer>(result.userId);
            if (!player) continue;
            player->results[row] = result;
            revealOrder_[row].push_back(result.userId);
        }
    }
}

void BinhBoard::showNextResult() {
    for (const BinhRow row : Utils::reversed(kBinhRows)) {
        if (!revealOrder_[row].empty()) return showRowResults(row);
    }
    for (BinhPlayer* player : seated<BinhPlayer>()) {
        if (player->playState == PlayState::Result) player->showTotal();
    }
}

// The server lists the best hand first, so the chips fly from the later players to the earlier ones.
void BinhBoard::showRowResults(BinhRow row) {
    std::vector<BinhPlayer*> listed;
    for (const int userId : std::exchange(revealOrder_[row], {})) {
        BinhPlayer* player = findPlayer<BinhPlayer>(userId);
        if (player && player->playState == PlayState::Result) listed.push_back(player);
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        BinhPlayer& player = *listed[i];
        if (player.wonWithSpecial()) continue;
        player.showHandResult(row);
        if (player.isMisset(row)) continue;
        for (BinhPlayer* payer : std::span(listed).subspan(i + 1)) {
            payer->playMoneyTransfer(player, payer->results[row].gain);
        }
    }
}

void BinhBoard::resetRound() {
    stopTimer();
    revealOrder_ = {};
    binh().arrangeTimer().stop();
}

}  // namespace kovrane
