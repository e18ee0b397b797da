#include "games/sam/binh/BinhPlayer.h"

#include <algorithm>
#include <limits>

#include "core/CardImages.h"
#include "games/sam/binh/Binh.h"
#include "games/sam/binh/BinhResult.h"
#include "games/sam/binh/BinhUtils.h"
#include "games/sam/binh/BinhUtils2.h"
#include "games/table/TableBoard.h"
#include "utils/Random.h"

namespace kovrane {

BinhCard& BinhPlayer::handView() const {
    return scene<Binh>().handView(position());
}

void BinhPlayer::parseCards() {
    DantaInChim data(cardData);
    std::optional<BinhSeatData> seatData = readBinhSeatData(data);
    if (!seatData) return;
    resetHand();
    hand = std::move(seatData->cards);
    isArranged_ = seatData->handedIn;
}

void BinhPlayer::resetHand() {
    TablePlayer::resetHand();
    isArranged_ = false;
    special_.reset();
    results = {};
}

void BinhPlayer::showCards() {
    handView().onCardTouched = isOwn() ? Callback<int>{this, &BinhPlayer::onCardTouched} : nullptr;
    result().hide();
    if (!isPlaying() && playState != PlayState::Result) return handView().clear();

    handView().showHand(hand);
    updateDoneMark();
    // A user who enters after the end is not told the amounts, and must not take them all for draws.
    if (playState == PlayState::Result && moneyChange != 0) {
        result<BinhResult>().showResult(moneyChange, isMisset(kFrontRow));
    }
}

void BinhPlayer::showFinalCards() {
    if (playState != PlayState::Result) return;
    parseCards();
    if (isOwn()) {
        handView().showHand(hand);
    } else if (handView().getCardCount() != std::ssize(hand)) {
        // The game has ended before the deal did.
        handView().showHand(CardBytes(hand.size(), kFaceDownCard));
    }
    updateDoneMark();
}

void BinhPlayer::clearSeat() {
    TablePlayer::clearSeat();
    handView().clear();
}

Vec2 BinhPlayer::dealTargetPosition(int index) const {
    return handView().getPosition() + handView().restPosition(index);
}

// The user's rows are named once the whole deal has landed, whoever's card was the last.
void BinhPlayer::showDealtCard(CardByte card) {
    handView().addCard(card);
    const auto& table = static_cast<const TableBoard&>(board());
    if (!table.dealer().hasLanded()) return;
    BinhPlayer* own = table.ownPlayer<BinhPlayer>();
    if (own && own->mayArrange()) own->showTypeLabels();
}

bool BinhPlayer::isArranging() const {
    return board().isPlaying() && isPlaying() && !isArranged_;
}

bool BinhPlayer::mayArrange() const {
    return isArranging() && hand.size() == kBinhCardCount && std::ranges::all_of(hand, isBinhCard);
}

void BinhPlayer::setArranged(bool isArranged) {
    isArranged_ = isArranged;
    updateDoneMark();
}

void BinhPlayer::updateDoneMark() {
    handView().setDoneMark(isPlaying() && isArranged_);
}

void BinhPlayer::onCardTouched(int position) {
    if (!mayArrange()) return;
    const std::optional<int> other = handView().pick(position);
    if (!other) return;
    std::swap(hand.at(position), hand.at(*other));
    handView().showHand(hand);
    showTypeLabels();
    sendAction(updateArrangementRequest(hand));
}

BinhArrangement BinhPlayer::evaluateArrangement() {
    if (special_) return *special_;
    special_ = BinhUtils2::findSpecial(hand);
    if (!special_) return BinhUtils::evaluateRows(hand);

    // A special hands itself in, but late enough that the others cannot tell it by the speed.
    const int seconds = board().turnSeconds;
    scene<Binh>().arrangeTimer().setAutoSubmitAt(Utils::randomInt(seconds / 2, seconds * 5 / 6));
    return *special_;
}

void BinhPlayer::showTypeLabels() {
    const BinhArrangement hands = evaluateArrangement();
    for (const BinhRow row : kBinhRows) handView().showTypeLabel(row, hands[row].type);
}

void BinhPlayer::submitArrangement() {
    const BinhArrangement hands = evaluateArrangement();
    hand = BinhUtils::cardsOf(hands);
    handView().showHand(hand);
    sendAction(submitArrangementRequest(hands));
}

void BinhPlayer::showSpecial(BinhHandType type, const CardBytes& cards) {
    for (BinhHandResult& handResult : results) handResult.type = type;
    hand = cards;
    handView().showHand(hand);
    handView().showTypeLabel(kFrontRow, type);
}

void BinhPlayer::reveal(BinhRow row) {
    handView().reveal(row, hand, results[row].type, results[row].combo);
}

void BinhPlayer::showHandResult(BinhRow row) {
    if (row != kBackRow && isMisset(kFrontRow)) return result<BinhResult>().hideAmount();
    if (row == kBackRow && isMisset(kBackRow)) {
        reveal(kFrontRow);
        reveal(kMiddleRow);
    }
    reveal(row);
    panel().updateMoney(moneyAfter(row));
    result<BinhResult>().showResult(results[row].gain, isMisset(kFrontRow));
}

// `money` is already the final balance, so the gains that are still to be shown come off it.
int BinhPlayer::moneyAfter(BinhRow row) const {
    using Limits = std::numeric_limits<int>;
    std::int64_t shown = money;
    for (int later = kFrontRow; later < row; ++later) shown -= results[later].gain;
    return static_cast<int>(std::clamp<std::int64_t>(shown, Limits::min(), Limits::max()));
}

void BinhPlayer::showTotal() {
    handView().hideMarks();
    panel().updateMoney(money);
    result<BinhResult>().showMoney(moneyChange);
}

}  // namespace kovrane
