#pragma once

#include <cstddef>
#include <optional>

#include "games/betting/BettingBar.h"
#include "games/betting/BettingMessages.h"

namespace kovrane {

// Where the slider lies instead of its place in the bar, once the user's hand holds `fromHandSize` cards or
// more: there it would cover the cards, a bet or a seat.
struct SliderMove {
    std::size_t fromHandSize = 0;
    Vec2 position;
};

struct TurnBarLayout {
    ReadyBarLayout ready = kBettingReadyBar;
    // All-in, raise and call follow it to the right.
    Vec2 foldButton;
    Vec2 slider;
    // None where the slider is clear of everything at every hand size.
    std::optional<SliderMove> sliderMove;
};

// The moves of a game that is bet in turns. A move takes all of them away until the next turn.
class TurnBar : public BettingBar {
public:
    TurnBar(OBoard& board, int callSubCommand, const TurnBarLayout& layout,
            BetSlider* slider = make<BetSlider>());

    // Without a range to raise in, the user can only call or fold. The size of the user's hand, with the
    // cards still on their way, tells where the slider goes.
    void offerMoves(std::optional<BetRange> raise, std::size_t handSize);

private:
    ButtonBase* addMoveButton(BetMove move, PathId image, int column);
    Vec2 columnPosition(int column) const;
    void onMoveClicked(BetMove move);

    int callSubCommand_;
    TurnBarLayout layout_;
    RefPtr<engine::Node> callButton_;
    RefPtr<engine::Node> raiseButton_;
    RefPtr<engine::Node> allInButton_;
    RefPtr<engine::Node> foldButton_;
};

}  // namespace kovrane
