#pragma once

#include "games/shedding/ShedControl.h"

namespace kovrane {

class SamBoard;

// The bar of Sam. Before the first trick it asks whether the user declares, and counts that time down on a
// clock in the middle of the table.
class SamControl : public ShedControl {
public:
    explicit SamControl(SamBoard& board);

    // The question, the clock and the two answers.
    void startDeclarePhase();
    // The question and the clock alone, which is all that a viewer sees.
    void showDeclareCountdown(bool show);
    void closeDeclare() { hideAll(); }
    // A running clock stays.
    void refreshTurnButtons() override;

private:
    void onCountdownTick() override;
    void onCountdownTimeout() override;
    void showDeclareButtons();
    void onDeclareClicked(bool declares);

    RefPtr<engine::Node> declareBanner_;
    RefPtr<engine::Label> declareCountdownLabel_;
    RefPtr<ButtonBase> declareButton_;
    RefPtr<ButtonBase> declineButton_;
};

// Adds a line of text on a plate, centred on that point, and answers its label.
engine::Label* createTableBanner(engine::Node* parent, const std::string& text, Vec2 center);

}  // namespace kovrane
