#include "games/table/TablePlayer.h"

#include <limits>
#include <utility>

#include "core/ChipImages.h"
#include "core/RSound.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"

namespace kovrane {
namespace {

constexpr std::size_t kMaxChatBytes = 36;

constexpr int kChipIntervalMs = 50;
constexpr Vec2 kBottomSeatChipOffset{114, 13};
constexpr Vec2 kChipOffset{PlayerCac::kSize.width / 2, -26};

PathId chipSound(std::size_t chips) {
    constexpr PathId kOneChip{930};
    constexpr PathId kFewChips{931};
    constexpr PathId kManyChips{932};
    if (chips == 1) return kOneChip;
    return chips < 5 ? kFewChips : kManyChips;
}

}  // namespace

void TablePlayer::place(int position) {
    position_ = position;
    timerNode = view().timer;
}

void TablePlayer::resetHand() {
    hand.clear();
    pendingCards.clear();
    moveQueue_.clear();
}

void TablePlayer::clearSeat() {
    panel().clear();
    view().bubble->removeFromParent();
    if (view().result) result().hide();
}

void TablePlayer::stop() {
    OPlayer::stop();
    stopTurnCountdown();
}

void TablePlayer::setMoney(int amount) {
    OPlayer::setMoney(amount);
    panel().updateMoney(amount);
}

void TablePlayer::showInfo() {
    panel().setData(this);
}

void TablePlayer::showFinalCards() {
    if (playState != PlayState::Result || cardData.empty()) return;
    parseCards();
    showCards();
}

void TablePlayer::showEmotion(int emotion) {
    panel().showEmotion(emotion);
}

void TablePlayer::showChat(const std::string& text) {
    if (text.size() <= kMaxChatBytes) return showMessage(text);
    showMessage(std::string(engine::utf8::truncate(text, kMaxChatBytes)) + "...");
}

void TablePlayer::showMessage(const std::string& text) {
    if (!text.empty()) view().bubble->showTextUnder(text, scene(), view().box().getMaxY());
}

void TablePlayer::startTurnCountdown(Callback<> onEnd) {
    panel().startCountdown(board().turnSeconds, board().turnSeconds, std::move(onEnd));
}

void TablePlayer::resumeTurnCountdown() {
    panel().startCountdown(board().turnSeconds, board().countdown);
}

void TablePlayer::stopTurnCountdown() {
    panel().stopCountdown();
}

void TablePlayer::takeDealtCard() {
    if (pendingCards.empty()) return;
    hand.push_back(pendingCards.front());
    pendingCards.erase(pendingCards.begin());
    showDealtCard(hand.back());
}

Vec2 TablePlayer::getSeatPosition() const {
    return panel().getPosition() + (view().isBottom() ? kBottomSeatChipOffset : kChipOffset);
}

void TablePlayer::flyChips(std::vector<TripPosition> chips, Callback<> onMoved) {
    if (chips.empty()) return onMoved();
    playEffect(chipSound(chips.size()));
    moveQueue_.insert(moveQueue_.end(), chips.begin(), chips.end());
    onChipsMoved_ = std::move(onMoved);
    startTimer(static_cast<int>(moveQueue_.size()), kChipIntervalMs, {this, &TablePlayer::moveNextChip},
               {this, &TablePlayer::flushChips});
}

void TablePlayer::flyChips(int amount, Vec2 from, Vec2 to, Callback<> onMoved) {
    const int size = std::abs(std::max(amount, -std::numeric_limits<int>::max()));
    std::vector<TripPosition> chips;
    for (engine::Sprite* chip : createNumberSprites(size)) chips.push_back({chip, from, to});
    flyChips(std::move(chips), std::move(onMoved));
}

void TablePlayer::playMoneyTransfer(const TablePlayer& target, int amount) {
    flyChips(amount, getSeatPosition(), target.getSeatPosition(), {this, &TablePlayer::onChipsMoved});
}

void TablePlayer::payWinner(int winnerId, float delaySeconds) {
    const auto pay = [this, winnerId] {
        const auto* winner = static_cast<TablePlayer*>(board().getPlayerById(winnerId));
        if (winner && winner != this) return playMoneyTransfer(*winner, moneyChange);
        onChipsMoved();
    };
    result().after(delaySeconds, {this, pay});
}

void TablePlayer::moveNextChip() {
    if (moveQueue_.empty()) return;
    const TripPosition& chip = moveQueue_.front();
    scene().add<MoveTrip>()->moveTo(chip.node, chip.from, chip.to);
    moveQueue_.pop_front();
}

void TablePlayer::flushChips() {
    stopTimer();
    while (!moveQueue_.empty()) moveNextChip();
    std::exchange(onChipsMoved_, nullptr)();
}

void TablePlayer::onChipsMoved() {
    if (view().result) result().slideInAmount();
}

}  // namespace kovrane
