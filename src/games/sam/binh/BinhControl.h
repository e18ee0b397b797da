#pragma once

#include "games/table/ReadyBar.h"

namespace kovrane {

// Adds to the ready bar the button with which the user hands the arrangement in.
class BinhControl : public ReadyBar {
public:
    BinhControl(OBoard& board, Vec2 submitPosition);

    void showSubmitOnly();
    // Hands the user's cards in if they form a special.
    void submitSpecial();

private:
    // Does nothing while cards are still on their way to the user's hand.
    void onSubmit();

    RefPtr<ButtonBase> submitButton_;
};

}  // namespace kovrane
