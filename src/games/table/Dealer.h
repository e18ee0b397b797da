#pragma once

#include <deque>
#include <vector>

#include "games/table/CardBytes.h"
#include "model/StepTimer.h"
#include "ui/CardAnimations.h"

namespace kovrane {

class TableBoard;
class TablePlayer;

// Shows cards that the server sent all at once arriving one by one. Until it lands, a card waits among its
// player's pending cards. The dealer has a timer of its own, so the board's stays free for the game.
class Dealer : public engine::Ref {
public:
    // From one card to the next.
    static constexpr int kIntervalMs = 80;

    // `onCardSent` runs for each card that leaves the deck. `onFinished` runs when the last one has left it,
    // so a few are then still in the air.
    Dealer(TableBoard& board, OTimer& timer, Callback<> onCardSent, Callback<> onFinished);

    // Takes the hands of all who play and deals them lap by lap.
    void dealHands(int delayMs = 0);
    // For any other order: queue the cards, which are not in the hands yet, and start.
    void queueCard(TablePlayer& player, CardByte card);
    void startDeal(int delayMs = 0);

    // Puts every outstanding card into its hand at once and finishes. Does nothing when no deal is under way,
    // so a game calls it before any move that needs whole hands.
    void complete();
    // The same for the cards, but the deal finishes in its own time.
    void landAll();
    // Forgets the outstanding cards. The deal never finishes.
    void cancel();
    void skipSeat(int seat);
    // Whether no card waits in the deck or flies.
    bool hasLanded() const { return dealQueue_.empty() && dealtCards_.empty(); }

private:
    struct Flight {
        int seat;
        RefPtr<CardDeal> node;
    };

    void dealNextCard();
    void onDealtCardArrived(CardDeal* node);
    void giveCardToSeat(int seat);
    void finish();

    WeakPtr<TableBoard> board_;
    Callback<> onCardSent_;
    Callback<> onFinished_;
    StepTimer timer_;
    bool underWay_ = false;
    std::deque<CardPosition> dealQueue_;
    // Oldest first.
    std::vector<Flight> dealtCards_;
};

}  // namespace kovrane
