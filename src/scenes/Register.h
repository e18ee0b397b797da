#pragma once

#include "scenes/LoginPanel.h"

namespace kovrane {

class MoveManhGhep;

// The registration form. Its buttons appear only once the puzzle is solved.
class Register : public LoginPanel {
public:
    Register();

    // Sets a new puzzle.
    void onEnter() override;
    // Empties the form for the next visitor.
    void onExit() override;
    void update(float delta) override;

private:
    enum class Check { Offered, Open, Passed };

    void showCheck(Check check);
    void onShowPuzzle() { showCheck(Check::Open); }
    void onShowLogin();
    void onSubmit();

    RefPtr<engine::EditBox> userNameBox_;
    RefPtr<engine::EditBox> passwordBox_;
    RefPtr<engine::EditBox> confirmBox_;
    RefPtr<engine::Node> buttonRow_;
    RefPtr<engine::Node> uncheckedMark_;
    RefPtr<engine::Node> checkedMark_;
    RefPtr<engine::Node> solvedMark_;
    RefPtr<engine::Node> puzzleButton_;
    RefPtr<MoveManhGhep> puzzle_;
};

}  // namespace kovrane
