// What the user's own player does: choosing the buttons, checking a move and sending it.
#include <algorithm>

#include "core/ComposeText.h"
#include "games/tabirdla/TaBirdlaBoard.h"
#include "games/tabirdla/TaBirdlaControl.h"
#include "games/tabirdla/TaBirdlaPlayer.h"

namespace kovrane {
namespace {

using namespace tabirdla;
using namespace TaBirdlaUtils;

constexpr TextId kCannotDiscardTaken{256};
constexpr TextId kDiscardBreaksMeld{257};
constexpr TextId kSelectOneCard{258};
constexpr TextId kCannotTake{259};
constexpr TextId kSelectionFitsNoMeld{721};
constexpr TextId kSelectionIsNoMeld{733};
constexpr TextId kSelectThreeCards{734};
constexpr TextId kTakenCardsShareAMeld{735};
// On either side of a taken card's name.
constexpr TextId kTakenCard{736};
constexpr TextId kNeedsAMeld{737};
constexpr TextId kNothingToSend{738};

// The server's texts have no names for cards, and the fonts no signs for the suits.
std::string cardName(CardByte card) {
    constexpr std::array kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    constexpr std::array kSuits{"spades", "clubs", "diamonds", "hearts"};
    return composeText(kRanks.at(rankOf(card)), " of ", kSuits.at(suitOf(card)));
}

}  // namespace

void TaBirdlaPlayer::startSendCountdown() {
    startTurnCountdown({this, &TaBirdlaPlayer::sendAllAuto});
}

void TaBirdlaPlayer::startLayDownCountdown() {
    startTurnCountdown({this, &TaBirdlaPlayer::layDownAuto});
}

void TaBirdlaPlayer::offerDraw() {
    if (checkTake(hand, takenCards, table().progress.lastDiscard)) return control().showDrawTake();
    control().showDraw();
}

// Taken cards must be laid down before the turn can end.
void TaBirdlaPlayer::offerLayDown() {
    control().showLay(!laidMelds.empty() && canSendAny(), takenCards.empty());
}

bool TaBirdlaPlayer::offerLastRoundMoves() {
    if (highlightLayable()) {
        offerLayDown();
        return true;
    }
    if (laidMelds.empty()) {
        layDown({});
    } else {
        offerDiscard(true);
    }
    return false;
}

void TaBirdlaPlayer::offerDiscard(bool maySend) {
    if (maySend && highlightSendable()) {
        control().showSendDiscard();
        startSendCountdown();
    } else {
        control().showDiscard();
        startTurnCountdown();
    }
}

bool TaBirdlaPlayer::highlightLayable() {
    const Melds melds = findBestOfBothOrders(hand, takenCards, meldOrder_);
    if (!melds.empty()) handView().raiseCards(flattenMelds(melds));
    return !melds.empty();
}

bool TaBirdlaPlayer::highlightSendable() {
    const Sends sends = findSendTargets(hand);
    if (!sends.empty()) handView().raiseCards(flattenSends(sends));
    return !sends.empty();
}

Sends TaBirdlaPlayer::findSendTargets(const CardBytes& cards) const {
    return TaBirdlaUtils::findSendTargets(cards, table().getTableMelds(), MeldOrder::RunsFirst);
}

bool TaBirdlaPlayer::checkWin() {
    if (!findWin(hand, takenCards)) return false;
    control().addWin();
    return true;
}

void TaBirdlaPlayer::arrangeHand() {
    hand = TaBirdlaUtils::arrangeHand(hand, takenCards, meldOrder_);
    showHand();
    meldOrder_ = meldOrder_ == MeldOrder::SetsFirst ? MeldOrder::RunsFirst : MeldOrder::SetsFirst;
}

void TaBirdlaPlayer::takeLastDiscard() {
    const CardByte card = table().progress.lastDiscard;
    const std::optional<Melds> melds = checkTake(hand, takenCards, card);
    if (!melds) return refuse(kCannotTake);
    sendMove(takeRequest(card, table().getPreviousPlayerId(), *melds));
}

void TaBirdlaPlayer::discardSelected() {
    const CardBytes selected = handView().getSelectedCards();
    if (selected.size() != 1) return refuse(kSelectOneCard);
    const CardByte card = selected.front();
    if (containsCard(card, takenCards)) return refuse(kCannotDiscardTaken);
    if (!checkDiscard(hand, takenCards, card)) return refuse(kDiscardBreaksMeld);
    sendMove(discardRequest(card));
}

void TaBirdlaPlayer::layDownSelected() {
    if (!table().isLastRound()) return;
    const CardBytes selected = handView().getSelectedCards();
    if (selected.size() < kLeastMeldSize) return refuse(kSelectThreeCards);
    // The search keeps the taken cards apart, so cards that meld only with two taken cards together form no
    // melds here.
    const std::optional<Melds> melds = findFullArrangement(selected, takenCards);
    if (!melds) return refuse(kSelectionIsNoMeld);
    if (const CardBytes left = cardsOutsideMelds(takenCards, *melds); !left.empty()) {
        return showMessage(composeText(kTakenCard, cardName(left.front()), kNeedsAMeld));
    }
    // The server refuses a meld with two taken cards, whatever found it.
    if (std::ranges::any_of(*melds, [this](const Meld& meld) { return countShared(meld, takenCards) > 1; })) {
        return refuse(kTakenCardsShareAMeld);
    }
    layDown(*melds);
}

void TaBirdlaPlayer::layDownAuto() {
    layDown(findBestOfBothOrders(hand, takenCards, meldOrder_));
}

void TaBirdlaPlayer::layDown(const Melds& melds) {
    sendMove(layDownRequest(melds, !findSendTargets(cardsOutsideMelds(hand, melds)).empty()));
}

// With nothing selected, this tells the server that the user keeps the cards.
void TaBirdlaPlayer::sendSelected() {
    if (!table().isLastRound()) return;
    const auto sends = findTargetsForAll(handView().getSelectedCards(), table().getTableMelds());
    if (!sends) return refuse(kSelectionFitsNoMeld);
    sendMove(sendRequest(*sends));
}

void TaBirdlaPlayer::sendAllAuto() {
    const Sends sends = findSendTargets(hand);
    if (sends.empty()) return refuse(kNothingToSend);
    sendMove(sendRequest(sends));
}

Declaration TaBirdlaPlayer::makeDeclaration(const Melds& melds) const {
    const int previousId = table().getPreviousPlayerId();
    const int takerId = table().progress.takerInRound4;
    auto kind = Declaration::Kind::Plain;
    if (allTakenCards.size() == kWinningTakes && previousId != kNobody) {
        kind = Declaration::Kind::ThreeTaken;
    } else if (takerId != kNobody && takerId != userId) {
        kind = Declaration::Kind::AfterLastRoundTake;
    }
    return {kind, previousId, melds, cardsOutsideMelds(hand, melds)};
}

void TaBirdlaPlayer::declareWin() {
    std::optional<Melds> melds = findWin(hand, takenCards);
    if (!melds) return;
    melds->insert(melds->end(), laidMelds.begin(), laidMelds.end());
    sendAction(declarationRequest(makeDeclaration(*melds)));
    control().hideAll();
}

bool TaBirdlaPlayer::declareWinThreeTaken() {
    const std::optional<Melds> melds = findWinByTakes(hand, takenCards, meldOrder_);
    if (!melds) return false;
    const Declaration declaration = makeDeclaration(*melds);
    if (declaration.kind != Declaration::Kind::ThreeTaken) return false;
    sendMove(declarationRequest(declaration));
    return true;
}

void TaBirdlaPlayer::onTakenCardLanded() {
    if (declareWinThreeTaken() || checkWin()) return;
    if (table().isLastRound()) highlightLayable();
}

void TaBirdlaPlayer::sendMove(const DataOutChim& request) {
    sendAction(request);
    control().showArrangeOnly();
}

void TaBirdlaPlayer::refuse(TextId reason) {
    showMessage(getText(reason));
}

}  // namespace kovrane
