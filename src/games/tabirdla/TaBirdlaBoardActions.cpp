// The moves that the server reports, the user's own among them.
#include <algorithm>

#include "core/RSound.h"
#include "games/tabirdla/TaBirdlaBoard.h"
#include "games/tabirdla/TaBirdlaControl.h"

namespace kovrane {
namespace {

using namespace tabirdla;

constexpr PathId kDrawSound{950};
constexpr PathId kTakeSound{951};
constexpr PathId kDiscardSound{952};
constexpr PathId kLayDownSound{953};
constexpr PathId kSendSound{954};

}  // namespace

void TaBirdlaBoard::onAction(GameAction& action) {
    if (!isPlaying()) return;
    TaBirdlaPlayer* actor = player(action.userId);
    DantaInChim& body = action.body;
    // A move can come before the cards of the last one, or of the deal, have landed, and must not overtake
    // them.
    const auto apply = [&](const auto& report, auto handler) {
        if (!report) return;
        dealer().complete();
        table().landFlights();
        (this->*handler)(actor, *report);
    };

    switch (Move{action.subCommand}) {
        case Move::TurnChange: return apply(readTurnChange(body), &TaBirdlaBoard::onTurnChange);
        case Move::Discard: return apply(readDiscard(body), &TaBirdlaBoard::onDiscard);
        case Move::Take: return apply(readTake(body), &TaBirdlaBoard::onTake);
        case Move::Draw: return apply(readDraw(body, actor && actor->isOwn()), &TaBirdlaBoard::onDraw);
        case Move::LayDown: return apply(readLayDown(body), &TaBirdlaBoard::onLayDown);
        case Move::Send: return apply(readSend(body), &TaBirdlaBoard::onSend);
        case Move::Declare: return;
    }
}

Callback<> TaBirdlaBoard::ifStillSeated(const TaBirdlaPlayer& seated,
                                        std::function<void(TaBirdlaPlayer&)> step) {
    return {this, [this, userId = seated.userId, step = std::move(step)] {
                if (TaBirdlaPlayer* found = player(userId)) step(*found);
            }};
}

void TaBirdlaBoard::onTurnChange(TaBirdlaPlayer*, const TurnChange& change) {
    currentUserId = change.userId;
    TaBirdlaPlayer* current = player(currentUserId);
    if (change.kind == TurnChange::Kind::Draw) {
        passTurnTo(currentUserId);
        if (!getOwnPlayer()) return control().hideAll();
        if (isOwnTurn()) return control().showDraw();
        control().showArrangeOnly();
    } else if (change.kind == TurnChange::Kind::GoOn && current) {
        if (!current->isOwn()) return current->startTurnCountdown();
        current->offerLastRoundMoves();
    }
}

void TaBirdlaBoard::onDiscard(TaBirdlaPlayer* actor, const Discard& discard) {
    progress.lastDiscard = discard.card;
    playEffect(kDiscardSound);
    if (actor) {
        actor->stopTurnCountdown();
        if (actor->isOwn()) control().showArrangeOnly();
        table().playCardFlight(*actor, discard.card, ifStillSeated(*actor, &TaBirdlaPlayer::showDiscards));
        actor->discards.push_back(discard.card);
        actor->removeCards({discard.card});
    }

    if (discard.nextUserId == kNobody) return control().hideAll();
    passTurnTo(discard.nextUserId);
    if (TaBirdlaPlayer* next = player(currentUserId); next && next->isOwn()) next->offerDraw();
}

void TaBirdlaBoard::onTake(TaBirdlaPlayer* actor, const Take& take) {
    progress.drawRound = take.round;
    TaBirdlaPlayer* victim = player(take.victimId);
    if (!actor || !victim || victim == actor || !actor->hasRoomFor(take.card)) return;

    victim->playMoneyTransfer(*actor, take.amount);
    victim->setMoney(take.victimMoney);
    victim->panel().showMoneyChange(-take.amount, take.victimMoney);
    actor->setMoney(take.takerMoney);
    actor->panel().showMoneyChange(take.gain, take.takerMoney);

    table().takeFlight(*victim, *actor, take.card,
                       ifStillSeated(*actor, std::bind_front(&TaBirdlaBoard::onTakeLanded, this)));
    if (!victim->discards.empty()) victim->discards.pop_back();
    victim->showDiscards();
    actor->takeCard(take.card);
    playEffect(kTakeSound);

    if (isLastRound()) progress.takerInRound4 = actor->userId;
    if (!isLastRound() || !actor->isOwn()) return awaitDiscard(*actor, false);
    actor->offerLayDown();
    actor->startLayDownCountdown();
}

void TaBirdlaBoard::onTakeLanded(TaBirdlaPlayer& taker) {
    taker.showHand();
    taker.showMelds();
    if (taker.isOwn()) taker.onTakenCardLanded();
}

void TaBirdlaBoard::onDraw(TaBirdlaPlayer* actor, const Draw& draw) {
    progress.drawRound = draw.round;
    if (!actor || !actor->hasRoomFor(draw.card)) return;

    onCardSent();
    table().drawFlight(*actor, draw.card,
                       ifStillSeated(*actor, std::bind_front(&TaBirdlaBoard::onDrawLanded, this)));
    actor->hand.push_back(draw.card);
    playEffect(kDrawSound);
}

void TaBirdlaBoard::onDrawLanded(TaBirdlaPlayer& drawer) {
    drawer.handView().appendNewCards(drawer.hand);
    // A game state may have moved the turn on while the card was in the air.
    if (drawer.userId != currentUserId) return;
    if (!isLastRound() || !drawer.isOwn()) {
        awaitDiscard(drawer, false);
    } else if (drawer.offerLastRoundMoves()) {
        drawer.startLayDownCountdown();
    }
    if (drawer.isOwn()) drawer.checkWin();
}

void TaBirdlaBoard::onLayDown(TaBirdlaPlayer* actor, const Melds& melds) {
    if (!actor) return;
    actor->takenCards.clear();
    if (!melds.empty()) {
        actor->laidMelds.insert(actor->laidMelds.end(), melds.begin(), melds.end());
        table().layDownFlight(*actor, melds, ifStillSeated(*actor, &TaBirdlaPlayer::showMelds));
        actor->removeCards(TaBirdlaUtils::flattenMelds(melds));
    }
    // Only a player with melds on the table may send cards.
    awaitDiscard(*actor, !actor->laidMelds.empty());
    playEffect(kLayDownSound);
}

void TaBirdlaBoard::onSend(TaBirdlaPlayer* actor, const Sends& sends) {
    const auto namesAMeld = [this](const TaBirdlaCardGui& send) {
        const TaBirdlaPlayer* target = player(send.ownerId);
        return target && send.meldIndex >= 0 && send.meldIndex < std::ssize(target->laidMelds);
    };
    if (!actor || !std::ranges::all_of(sends, namesAMeld)) return;

    for (const auto& [ownerId, meldIndex, cards] : sends) {
        TaBirdlaPlayer& target = *player(ownerId);
        Meld& meld = target.laidMelds[meldIndex];
        meld.insert(meld.end(), cards.begin(), cards.end());
        table().sendFlight(*actor, cards, target, meldIndex,
                           ifStillSeated(target, &TaBirdlaPlayer::showMelds));
    }
    actor->removeCards(TaBirdlaUtils::flattenSends(sends));
    awaitDiscard(*actor, false);
    playEffect(kSendSound);
}

void TaBirdlaBoard::awaitDiscard(TaBirdlaPlayer& actor, bool maySend) {
    if (actor.isOwn()) return actor.offerDiscard(maySend);
    actor.startTurnCountdown();
}

}  // namespace kovrane
