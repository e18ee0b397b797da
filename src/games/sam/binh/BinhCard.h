#pragma once

#include <optional>

#include "core/Types.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "games/sam/binh/BinhHand.h"

namespace kovrane {

struct SeatView;

// The thirteen cards of one seat in three rows, the front hand on top, with a label for each row and the mark
// of a player who has finished arranging. A card's position is its index in the player's hand.
class BinhCard : public engine::Layer {
public:
    explicit BinhCard(const SeatView& seat);

    void clear();
    // Lays the cards out anew, with none raised and no marks.
    void showHand(const CardBytes& cards);
    void addCard(CardByte card);
    int getCardCount() const { return static_cast<int>(cards_.size()); }
    // The bottom-left corner of a card that is not raised.
    Vec2 restPosition(int position) const;

    // Raises the card, or lowers it again. When another one is raised already, it answers that one instead.
    std::optional<int> pick(int position);

    void showTypeLabel(BinhRow row, BinhHandType type);
    void setDoneMark(bool isDone) { doneMark_->setVisible(isDone); }
    void hideMarks();

    // Turns the row up, raises the cards of its combination and greys all others. `hand` is the whole hand.
    void reveal(BinhRow row, const CardBytes& hand, BinhHandType type, const CardBytes& combo);

    // Receives the position. Only cards that are added while it is set react to touches.
    Callback<int> onCardTouched;

private:
    struct Metrics {
        Size size;
        float lift;
        float cardStep;
        float rowStep;
        float cardHeight;
    };

    std::string faceOf(CardByte card) const;
    void setRaised(int position, bool raised);
    void hideLabels();

    bool isLarge_;
    bool labelsOnRight_;
    Metrics metrics_;
    RefPtr<engine::Node> cardLayer_;
    engine::Vector<engine::Sprite> cards_;
    PerRow<RefPtr<engine::Sprite>> labels_;
    RefPtr<engine::Sprite> doneMark_;
    std::optional<int> picked_;
};

}  // namespace kovrane
