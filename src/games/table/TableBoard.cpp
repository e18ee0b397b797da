#include "games/table/TableBoard.h"

#include "engine/Guard.h"
#include "utils/GameTables.h"

namespace kovrane {
namespace {

constexpr int kWinnerPlace = 1;

}  // namespace

void TableBoard::passTurnTo(int userId) {
    currentUserId = userId;
    for (TablePlayer* player : seated()) player->stopTurnCountdown();
    if (TablePlayer* next = findPlayer(userId)) next->startTurnCountdown();
}

TablePlayer* TableBoard::findWinner() const {
    TablePlayer* winner = nullptr;
    for (TablePlayer* player : seated()) {
        if (player->resultPlace == kWinnerPlace) winner = player;
    }
    return winner;
}

void TableBoard::stop() {
    // Without the scene, nothing is left that could run.
    if (!getLayer()) return;
    OBoard::stop();
    dealer().cancel();
    scene().control().stopCountdown();
}

bool TableBoard::hasSeat(int seat) const {
    return seat >= 1 && seat <= Utils::getMaxPlayers(type);
}

void TableBoard::onShown() {
    timerNode = scene().add<OTimer>();
    dealer_ = make<Dealer>(*this, *scene().add<OTimer>(), Callback<>{this, &TableBoard::onCardSent},
                           Callback<>{this, &TableBoard::finishDeal});

    // The screen is up by now, so bad game data must not keep the seats from being drawn.
    DantaInChim data(gameData);
    engine::guarded([&] { parseGameData(data); });
    for (TablePlayer* player : seated()) placePlayer(*player);
    for (TablePlayer* player : seated()) player->parseCards();
    updateTable();
    if (isPlaying()) resumeGame();
}

void TableBoard::placePlayer(TablePlayer& player) {
    player.place(relativePosition(player.seat, getMySeat(), scene().viewCount()));
}

void TableBoard::updateTable() {
    // Waiting chips run on the timer of a view that their player is about to give up.
    for (TablePlayer* player : seated()) player->flushChips();
    scene().resetTableView();
    for (TablePlayer* player : seated()) placePlayer(*player);
    for (TablePlayer* player : seated()) player->refresh();
    updateOwnerMark();
    scene().refreshSeatButtons();
    offerReady();
    showRound();
}

void TableBoard::resumeTurnRing() {
    TablePlayer* current = isPlaying() ? findPlayer(currentUserId) : nullptr;
    if (current) current->resumeTurnCountdown();
}

void TableBoard::offerReady() {
    const OPlayer* own = getOwnPlayer();
    if (own && own->playState != PlayState::Ready && state == BoardState::Waiting) {
        scene().control().startReadyCountdown();
    }
}

void TableBoard::updateOwnerMark() {
    scene().updateOwnerMark();
}

void TableBoard::onSeated(OPlayer& player) {
    placePlayer(static_cast<TablePlayer&>(player));
    player.parseCards();
    if (player.isOwn()) return updateTable();
    player.refresh();
    scene().refreshSeatButtons();
}

void TableBoard::onUnseated(OPlayer& player) {
    auto& leaver = static_cast<TablePlayer&>(player);
    dealer().skipSeat(leaver.seat);
    onPlayerLeaving(leaver);
    leaver.flushChips();
    leaver.stop();
    leaver.clearSeat();
    if (leaver.isOwn()) return updateTable();
    scene().closeSeatMenu(leaver.userId);
    scene().refreshSeatButtons();
}

void TableBoard::onSettingsApplied() {
    scene().refreshTitles();
    scene().refreshSeatButtons();
    for (TablePlayer* player : seated()) {
        if (player->playState != PlayState::Ready) player->panel().showMoneyLabel();
    }
    if (!isOwnTable()) offerReady();
}

void TableBoard::onReady(OPlayer& player) {
    static_cast<TablePlayer&>(player).panel().showStatus();
    if (player.isOwn()) scene().clearRoundView();
}

void TableBoard::onGameStarted() {
    stopTimer();
    dealer().cancel();
    scene().clearRoundView();
    for (TablePlayer* player : seated()) player->panel().updateMoney(player->money);
    startGame();
}

void TableBoard::beforeGameState() {
    dealer().landAll();
}

void TableBoard::onGameEnded() {
    stopTimer();
    dealer().cancel();
    scene().control().hideAll();
    for (TablePlayer* player : seated()) {
        player->stopTurnCountdown();
        player->showFinalCards();
    }

    DantaInChim data(gameData);
    engine::guarded([&] {
        data.readString();  // A number that no game shows.
        if (data.getRemaining() >= static_cast<int>(sizeof(std::int32_t))) pot = data.readInt();
    });
    showResult(data);
}

void TableBoard::onRoundReset() {
    dealer().cancel();
    resetRound();
    scene().clearRoundView();
    for (TablePlayer* player : seated()) {
        player->resetHand();
        player->showCards();
        player->stopTurnCountdown();
        player->panel().updateMoney(player->money);
    }
    scene().control().hideAll();
    offerReady();
}

}  // namespace kovrane
