#pragma once

#include <optional>

#include "games/betting/BettingBar.h"
#include "games/betting/BettingMessages.h"

namespace kovrane {

struct TurnBarLayout {
    ReadyBarLayout ready = kBettingReadyBar;
    // All-in, raise and call follow it to the right.
    Vec2 foldButton;
    Vec2 slider;
};

// The moves of a game that is bet in turns. A move takes all of them away until the next turn.
class TurnBar : public BettingBar {
public:
    TurnBar(OBoard& board, int callSubCommand, const TurnBarLayout& layout,
            BetSlider* slider = make<BetSlider>());

    // Without a range to raise in, the user can only call or fold.
    void offerMoves(std::optional<BetRange> raise);

private:
    ButtonBase* addMoveButton(BetMove move, PathId image, int column);
    Vec2 columnPosition(int column) const;
    void onMoveClicked(BetMove move);

    int callSubCommand_;
    Vec2 firstColumn_;
    RefPtr<engine::Node> callButton_;
    RefPtr<engine::Node> raiseButton_;
    RefPtr<engine::Node> allInButton_;
    RefPtr<engine::Node> foldButton_;
};

}  // namespace kovrane
