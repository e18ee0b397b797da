#pragma once

#include <functional>

#include "games/betting/CardRow.h"

namespace kovrane {

// A row whose cards are dealt face down. A tap piles up those that the user knows and turns the pile over;
// each card can then be dragged aside to peek at the one below.
class BaAnimalcayCard : public CardRow {
public:
    explicit BaAnimalcayCard(const RowLayout& layout);

    // Makes this the user's own row. A tap does nothing while `mayPeek` answers false.
    void allowPeeking(std::function<bool()> mayPeek) { mayPeek_ = std::move(mayPeek); }

    void clear() override;
    void addCard(CardByte card) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct DealtCard {
        RefPtr<engine::Sprite> sprite;
        CardByte face;
    };

    // The row reacts to touches, and lets cards lie, in twice its height.
    Rect reach() const;
    void stackCards();
    void stackAndTurn(const DealtCard& card, int index);
    void beginCardDrag(Vec2 point);
    void endCardDrag();

    std::function<bool()> mayPeek_;
    // The cards that were dealt one by one, and whose faces the server has sent.
    std::vector<DealtCard> dealtCards_;
    bool stacked_ = false;
    RefPtr<engine::Node> heldCard_;
    Vec2 grabOffset_;
};

}  // namespace kovrane
