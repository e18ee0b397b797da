#pragma once

#include "core/Types.h"
#include "engine/Layer.h"
#include "games/table/CardBytes.h"

namespace engine {
class Sprite;
}

namespace kovrane {

struct RowLayout {
    Size size;
    // From one card to the next, face up and face down.
    int cardStep = 0;
    int hiddenStep = 0;
    // A row that is aligned right ends at its right edge when it holds three cards of this width.
    bool alignRight = false;
    int cardWidth = 45;
    // How far a winning card is lifted, in the games that do.
    float raiseHeight = 0;
};

// The cards of one seat, side by side. Its children are the card sprites in the order of the hand.
class CardRow : public engine::Layer {
public:
    // A hand that spreads starts closed up and slides apart.
    enum class Entrance { AtOnce, Spread };

    static constexpr Color3B kDimmed{100, 100, 100};

    explicit CardRow(const RowLayout& layout);

    virtual void clear() { removeAllChildren(); }
    // A dealt card has landed.
    virtual void addCard(CardByte card) { appendCard(card, stepFor(card)); }
    void showCards(const CardBytes& hand, Entrance entrance = Entrance::AtOnce);
    void dimCards();
    // In the parent's space, where the card lies as number `index` of the hand.
    Vec2 cardPosition(CardByte card, int index) const { return getPosition() + slot(index, stepFor(card)); }

protected:
    const RowLayout& layout() const { return layout_; }
    int stepFor(CardByte card) const;
    engine::Sprite* appendCard(CardByte card, int step);

private:
    Vec2 slot(int index, int step) const;

    RowLayout layout_;
};

}  // namespace kovrane
