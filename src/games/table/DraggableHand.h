#pragma once

#include <optional>
#include <vector>

#include "core/Types.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "games/table/CardBytes.h"

namespace kovrane {

// The slot that a card from `slot` takes when it is let go at `x`. It must travel a whole slot to move.
int dropSlot(int slot, float x, float spacing, int slotCount);

// The user's own cards in a row of large pictures. A tap raises a card, which selects it, or lowers it again,
// and a card can be dragged sideways to another slot.
class DraggableHand : public engine::Layer {
public:
    static constexpr float kRaisedY = 10;

    DraggableHand(Size size, float spacing, Touches touches);

    // Starts the row afresh with nothing selected. A card that the user holds is let go.
    void layOut(const CardBytes& cards);
    // The same, but the slot that the user holds stays held, at the height that it had.
    void layOutKeepingHeld(const CardBytes& cards);
    void appendCard(CardByte card);
    void clearCards();
    // A row that is not touchable, such as a viewer's, still claims the touches that begin on it.
    void setTouchable(bool touchable) { isTouchable_ = touchable; }

    float getSpacing() const { return spacing_; }
    int getCardCount() const { return static_cast<int>(slots_.size()); }
    CardByte getCard(int slot) const { return slots_.at(slot).card; }
    engine::Sprite* getSprite(int slot) const { return slots_.at(slot).sprite; }
    bool isRaised(int slot) const { return getSprite(slot)->getPositionY() != 0; }
    void setRaised(int slot, bool raised) { getSprite(slot)->setPositionY(raised ? kRaisedY : 0); }
    // All three in the order of the slots.
    CardBytes getCards() const;
    CardBytes getSelectedCards() const { return collect(true); }
    CardBytes getUnselectedCards() const { return collect(false); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // A tap has raised or lowered a card.
    Callback<> onSelectionChanged;
    // A card was dropped on another slot (from, to). It is back in its own and still counts as held; what the
    // move means for the order is up to the game.
    Callback<int, int> onCardMoved;

private:
    struct Slot {
        CardByte card;
        RefPtr<engine::Sprite> sprite;
    };

    CardBytes collect(bool raised) const;
    void onCardPressed(int slot, const engine::Touch& touch);
    void onCardDragged(int slot, const engine::Touch& touch);
    void onCardReleased(int slot);

    float spacing_;
    bool isTouchable_ = true;
    std::vector<Slot> slots_;
    std::optional<int> heldSlot_;
    float grabOffsetX_ = 0;
};

}  // namespace kovrane
