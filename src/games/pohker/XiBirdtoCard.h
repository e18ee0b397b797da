#pragma once

#include <optional>

#include "games/betting/CardRow.h"

namespace kovrane {

// The cards of a seat at XiBirdto, of which the user can be asked to choose one.
class XiBirdtoCard : public CardRow {
public:
    explicit XiBirdtoCard(const RowLayout& layout);

    void clear() override;
    // Lifts the winning cards of the hand on show and dims the others.
    void markWinningCards(const CardBytes& hand, const CardBytes& winningCards);
    // Spreads the cards. Until the row is drawn anew, a tap on one reports its position in the hand.
    void makeChoosable(Callback<int> onCardTapped);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    std::optional<int> cardUnder(const engine::Touch& touch) const;

    std::optional<Callback<int>> onCardTapped_;
    std::optional<int> pressedCard_;
};

}  // namespace kovrane
