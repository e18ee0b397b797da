#include "games/pohker/FiveCardBoard.h"

#include "core/ComposeText.h"
#include "utils/Format.h"
#include "utils/Letters.h"

namespace kovrane {
namespace {

constexpr TextId kCalls{266};
constexpr TextId kBets{267};
constexpr TextId kRaisesBy{268};
constexpr TextId kGoesAllIn{269};
constexpr TextId kFolds{270};
constexpr TextId kLastCard{300};
constexpr TextId kNextCard{301};
constexpr char kCroupierName[] = ">>";

constexpr Vec2 kBubbleAnchor{428, 428};
constexpr float kBubbleTop = 475;

std::string inSmallLetters(TextId id) {
    return Utils::replaceLetters(getText(id));
}

}  // namespace

FiveCardBoard::FiveCardBoard(int firstPayoutMs, int nextPayoutMs, float bubbleTextWidth)
    : TurnBoard({static_cast<int>(FiveCardAction::Call), firstPayoutMs, nextPayoutMs}),
      bubbleTextWidth_(bubbleTextWidth) {}

void FiveCardBoard::showMessage(const std::string& sender, const std::string& text) {
    if (text.empty() || !getLayer()) return;
    if (!chatBubble_) {
        chatBubble_ = make<ChatPopup>(ChatPopup::Opens::Right, kBubbleAnchor,
                                      Size{bubbleTextWidth_, ChatPopup::kTextBox.height});
    }
    chatBubble_->showTextUnder(sender.empty() ? text : composeText(sender, TextId::Space, text), scene(),
                               kBubbleTop);
}

void FiveCardBoard::startGame() {
    allCardsOut_ = false;
    TurnBoard::startGame();
}

void FiveCardBoard::finishDeal() {
    if (isPlaying() && !allCardsOut_) startTurn();
}

void FiveCardBoard::announce(const TurnPlayer& player, const BetReport& report) {
    showMessage(player.name, describeMove(player, report));
}

std::string FiveCardBoard::describeMove(const TurnPlayer& player, const BetReport& report) const {
    if (report.move == BetMove::Call) return inSmallLetters(kCalls);
    if (report.move == BetMove::Fold) return inSmallLetters(kFolds);

    const TextId raise = player.handBet == betLevel ? kBets : kRaisesBy;
    // An all-in that does not reach the level tells what it put in, for nothing of it lies above.
    const std::int64_t excess = std::int64_t{player.handBet} + report.amount - betLevel;
    const int aboveLevel = excess < 0 ? report.amount : clampMoney(excess);
    // The currency's sign names the main balance. At a table that plays for the second one, that balance's
    // unit stands in its place, as in the table's title.
    return composeText(
        inSmallLetters(report.move == BetMove::AllIn ? kGoesAllIn : raise), TextId::Space,
        moneyKind == 0 ? Utils::formatMoneyWithUnit(aboveLevel) : OBoard::formatMoney(aboveLevel));
}

void FiveCardBoard::beginCardRound(int nextUserId, int cardCount, bool isRest) {
    dealer().complete();
    stopTimer();
    for (TablePlayer* player : seated()) player->stopTurnCountdown();
    scene().control().hideAll();
    currentUserId = nextUserId;
    if (isRest) allCardsOut_ = true;
    showMessage(kCroupierName, getText(isRest || cardCount == kMostCards ? kLastCard : kNextCard));
}

}  // namespace kovrane
