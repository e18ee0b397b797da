#pragma once

#include "games/betting/TurnBoard.h"
#include "games/pohker/FiveCardMessages.h"

namespace kovrane {

// The board of a game with several rounds of betting and more cards between them. It tells what happens in
// a bubble beside the croupier.
class FiveCardBoard : public TurnBoard {
public:
    void showMessage(const std::string& sender, const std::string& text) override;

protected:
    // The bubble's text is at most `bubbleTextWidth` wide, and the bubble grows downwards beyond that.
    FiveCardBoard(int firstPayoutMs, int nextPayoutMs, float bubbleTextWidth = ChatPopup::kTextBox.width);

    void startGame() override;
    // Starts the turn, unless the betting is over.
    void finishDeal() override;
    void announce(const TurnPlayer& player, const BetReport& report) override;

    // A round of betting is over, and nobody has the turn until the new cards are out. They make `cardCount`;
    // the rest of the cards ends the betting.
    void beginCardRound(int nextUserId, int cardCount, bool isRest);

    // The wait before the first card of such a round leaves the deck.
    static constexpr int kCardRoundDelayMs = 400;

private:
    std::string describeMove(const TurnPlayer& player, const BetReport& report) const;

    bool allCardsOut_ = false;
    float bubbleTextWidth_;
    RefPtr<ChatPopup> chatBubble_;
};

}  // namespace kovrane
