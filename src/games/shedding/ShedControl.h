#pragma once

#include "games/table/ReadyBar.h"

namespace kovrane {

class ShedBoard;
class ShedPlayer;

// The buttons with which the user plays or passes. A selection that the rules refuse is answered in the
// seat's bubble; one that is sent stays in the hand until the server reports the play.
class ShedControl : public ReadyBar {
public:
    explicit ShedControl(ShedBoard& board);

    // Play and pass, or only play for a user who leads.
    void showTurnButtons(bool tableHasPlay);
    // Adds the buttons that the state of the game calls for, to a bar that shows none.
    virtual void refreshTurnButtons();
    // Only if the cards that the user has selected may be played out of turn.
    void showCutButton();

protected:
    // From the play button.
    static constexpr Vec2 kPassOffset{-128, 0};

    // Null unless a game is running and the user sits.
    ShedPlayer* activePlayer() const;
    bool holdsCards() const;

private:
    void onPlayClicked();
    void onPassClicked();

    RefPtr<ButtonBase> followPlayButton_;
    RefPtr<ButtonBase> leadPlayButton_;
    RefPtr<ButtonBase> passButton_;
};

}  // namespace kovrane
