#pragma once

#include <optional>

#include "games/sam/binh/BinhMessages.h"
#include "games/table/TablePlayer.h"

namespace kovrane {

class BinhCard;

// A seat at Binh. `hand` is in the order of the arrangement, which the user changes by swapping two cards.
class BinhPlayer : public TablePlayer {
public:
    using TablePlayer::TablePlayer;

    void parseCards() override;
    void resetHand() override;
    void showCards() override;
    // The cards of the others stay face down until their rows are revealed.
    void showFinalCards() override;
    void clearSeat() override;
    Vec2 dealTargetPosition(int index) const override;

    // Arranging.

    // Whether the player is in a running game and the server still waits for the arrangement.
    bool isArranging() const;
    // The same, and all thirteen cards are there and face up.
    bool mayArrange() const;
    void setArranged(bool isArranged);
    // Whether the last evaluation has found a special.
    bool holdsSpecial() const { return special_.has_value(); }
    // A mis-set arrangement is sent like any other.
    void submitArrangement();

    // The result.

    void showSpecial(BinhHandType type, const CardBytes& cards);
    // A mis-set player shows all three hands together with the back one, which comes first.
    void showHandResult(BinhRow row);
    void showTotal();
    bool wonWithSpecial() const { return isSpecial(results[kFrontRow].type); }
    bool isMisset(BinhRow row) const { return results[row].type == BinhHandType::Misset; }

    PerRow<BinhHandResult> results;

private:
    void showDealtCard(CardByte card) override;
    // The amounts keep their own time here, and do not wait for the chips.
    void onChipsMoved() override {}

    BinhCard& handView() const;
    void updateDoneMark();
    void onCardTouched(int position);
    BinhArrangement evaluateArrangement();
    void showTypeLabels();
    void reveal(BinhRow row);
    int moneyAfter(BinhRow row) const;

    bool isArranged_ = false;
    std::optional<BinhArrangement> special_;
};

}  // namespace kovrane
