// The board's messages about the course of a game.
#include <algorithm>
#include <utility>

#include "core/RSound.h"
#include "core/RText.h"
#include "model/OBoard.h"
#include "model/OPlayerInfo.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

// News of a change: the owner's name and the first text, or the second text at a table without an owner.
struct OwnerNotice {
    TextId afterName;
    TextId withoutName;
};
constexpr OwnerNotice kStakeTooHigh{TextId{65}, TextId{66}};
constexpr OwnerNotice kSettingsChanged{TextId{68}, TextId{69}};
constexpr TextId kSettingsSaved{67};
constexpr TextId kSettingsFailed{70};
constexpr TextId kGameStarts{90};
constexpr TextId kGameIsOver{91};

constexpr PathId kStartSound{934};
constexpr PathId kEndSound{937};
constexpr PathId kWinSound{939};
constexpr PathId kLossSound{940};

std::string describe(OwnerNotice notice, const OPlayer* owner) {
    return owner ? owner->name + getText(notice.afterName) : getText(notice.withoutName);
}

void playEndSound(const OPlayer* own) {
    if (!own) {
        playEffect(kEndSound);
    } else if (own->moneyChange != 0) {
        playEffect(own->moneyChange > 0 ? kWinSound : kLossSound);
    }
}

}  // namespace

void OBoard::onSettingsChanged(DantaInChim& message) {
    const std::optional<SettingsChange> change = readSettingsChange(message);
    if (!change) return;
    if (!change->settings) {
        showMessage("", getText(kSettingsFailed));
        return;
    }

    static_cast<BoardSettings&>(*this) = *change->settings;
    countdown = turnSeconds;
    if (change->kind != SettingsChange::Kind::Silent) {
        for (OPlayer* player : players) player->playState = PlayState::Waiting;
        announceSettings(change->kind);
    }
    onSettingsApplied();
}

void OBoard::announceSettings(SettingsChange::Kind kind) {
    const OPlayer* owner = getPlayerById(ownerId);
    if (!getOwnPlayer()) {
        showMessage("", describe(kSettingsChanged, owner));
    } else if (OPlayerInfo::getInstance()->getMoney(moneyKind) < stake) {
        OPopup::create(describe(kStakeTooHigh, owner));
        requestStandUp();
    } else if (!isOwnTable()) {
        OPopup::create(describe(kSettingsChanged, owner));
    } else if (kind == SettingsChange::Kind::Confirmed) {
        OPopup::create(getText(kSettingsSaved));
    }
}

void OBoard::onPlayerReady(DantaInChim& message) {
    OPlayer* player = getPlayerById(message.readInt());
    if (!player) return;
    player->playState = PlayState::Ready;
    onReady(*player);
}

void OBoard::onGameStart(DantaInChim& message) {
    std::optional<GameSnapshot> snapshot = readGameSnapshot(message);
    if (!snapshot) return;

    showMessage("", getText(kGameStarts));
    state = BoardState::Playing;
    handStarted = true;
    pot = 0;
    storeSnapshot(*snapshot);
    for (GameSnapshot::Seat& seat : snapshot->seats) {
        OPlayer* player = getPlayerById(seat.userId);
        if (!player) continue;
        player->playState = PlayState::Playing;
        player->turnSeconds = turnSeconds;
        player->cardData = std::move(seat.cardData);
        if (!player->cardData.empty()) player->parseCards();
    }
    playEffect(kStartSound);
    onGameStarted();
}

void OBoard::onGameState(DantaInChim& message) {
    std::optional<GameSnapshot> snapshot = readGameSnapshot(message);
    if (!snapshot) return;

    beforeGameState();
    storeSnapshot(*snapshot);
    for (GameSnapshot::Seat& seat : snapshot->seats) {
        OPlayer* player = getPlayerById(seat.userId);
        if (!player) continue;
        player->cardData = std::move(seat.cardData);
        if (player->cardData.empty()) continue;
        player->parseCards();
        player->showCards();
    }
}

void OBoard::storeSnapshot(GameSnapshot& snapshot) {
    currentUserId = firstTurnUserId = snapshot.currentUserId;
    gameData = std::move(snapshot.gameData);
}

void OBoard::onGameAction(DantaInChim& message) {
    if (std::optional<GameAction> action = readGameAction(message)) onAction(*action);
}

void OBoard::onGameEnd(DantaInChim& message) {
    std::optional<GameResult> result = readGameResult(message);
    if (!result) return;

    showMessage("", getText(kGameIsOver));
    state = BoardState::Result;
    endKind = result->endKind;
    gameData = std::move(result->gameData);
    // A player who sat this game out must not be paid, or cheered, for the one before.
    for (OPlayer* player : players) player->moneyChange = player->resultPlace = 0;
    for (GameResult::Seat& seat : result->seats) storeResult(seat);

    OPlayer* own = getOwnPlayer();
    playEndSound(own);
    if (own) keepAfterGamePromise(*own);
    onGameEnded();
}

void OBoard::storeResult(GameResult::Seat& result) {
    OPlayerInfo& user = *OPlayerInfo::getInstance();
    if (result.userId == user.userId) user.setMoney(moneyKind, result.money);

    OPlayer* player = getPlayerById(result.userId);
    if (!player) return;
    player->money = result.money;
    player->moneyChange = result.moneyChange;
    player->resultPlace = result.place;
    player->cardData = std::move(result.cardData);
    if (player->isPlaying()) player->playState = PlayState::Result;
    if (OPlayerInList* entry = getPlayerInBoard(result.userId)) entry->money = result.money;
}

void OBoard::keepAfterGamePromise(OPlayer& own) {
    const bool standsUp = std::exchange(own.standUpAfterGame, false);
    const bool leaves = std::exchange(own.leaveAfterGame, false);
    if (standsUp) {
        requestStandUp();
    } else if (leaves) {
        requestLeave();
    }
}

void OBoard::onNewRound(DantaInChim& message) {
    const int userId = message.readInt();
    if (message.ranShort()) return;

    roundList.clear();
    currentUserId = userId;
    state = BoardState::Waiting;
    countdown = std::min(turnSeconds, kMaxCountdown);
    for (OPlayer* player : players) player->playState = PlayState::Waiting;
    updateOwnerMark();
    onRoundReset();
    if (const OPlayer* own = getOwnPlayer()) requireStake(*own);
}

}  // namespace kovrane
