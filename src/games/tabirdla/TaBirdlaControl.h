#pragma once

#include <vector>

#include "games/table/ReadyBar.h"

namespace kovrane {

class TaBirdlaBoard;
class TaBirdlaPlayer;

// The user's buttons: one that sorts the hand, and a row of the moves that are open. The bar keeps nothing of
// the game, and the board says which moves to offer.
class TaBirdlaControl : public ReadyBar {
public:
    explicit TaBirdlaControl(TaBirdlaBoard& board);

    // Each replaces what the bar shows, and has the arrange button.
    void showArrangeOnly() { showMoves({}); }
    void showDraw() { showMoves({draw_}); }
    void showDrawTake() { showMoves({draw_, take_}); }
    void showDiscard() { showMoves({discard_}); }
    void showSendDiscard() { showMoves({send_, discard_}); }
    void showLay(bool withSend, bool withDiscard);
    // Adds the declaration to the moves on show.
    void addWin();

    // Offers what is left of the user's turn, as the server has just described it, and sorts the hand.
    void restoreTurnButtons();

private:
    // From right to left.
    void showMoves(const std::vector<engine::Node*>& moves);
    void appendMove(engine::Node* move);
    void restoreOwnTurn(TaBirdlaPlayer& own);
    // A button that has the user's player make a move, if it is the user's turn.
    engine::Node* addMoveButton(PathId image, void (TaBirdlaPlayer::*move)());
    void onArrangeClicked();
    void onDrawClicked();

    // The base keeps the buttons alive.
    engine::Node* arrange_;
    engine::Node* draw_;
    engine::Node* take_;
    engine::Node* discard_;
    engine::Node* layDown_;
    engine::Node* declare_;
    engine::Node* send_;
    int shownMoves_ = 0;
};

}  // namespace kovrane
