#pragma once

#include "core/PathId.h"
#include "model/OBoard.h"
#include "ui/ButtonBase.h"
#include "ui/OControl.h"

namespace engine {
class Label;
}

namespace kovrane {

struct ReadyBarLayout {
    // The owner's settings button keeps its distance to the right of it.
    Vec2 readyButton{254, 36};
    // Whether the owner gets the settings button for every start flag but 1, and not only for 0.
    bool lenientLock = false;
};

// The base of the games' control bars. Between games it offers the ready button, stands a user up who lets
// its countdown run out, and offers the owner the table's settings. A game adds the buttons of its moves.
class ReadyBar : public OControl {
public:
    explicit ReadyBar(OBoard& board, const ReadyBarLayout& layout = {});

    // Replaces whatever the bar shows. It offers nothing to a viewer, or when the configuration has no ready
    // button.
    void startReadyCountdown();
    // Both stop the countdown. The first leaves the game's buttons alone.
    void hideReady();
    virtual void hideAll();

protected:
    template <class Board = OBoard>
    Board& board() const {
        return static_cast<Board&>(*board_);
    }

    // What these two add starts hidden, and hideAll hides it again.
    ButtonBase* addActionButton(PathId image, Vec2 position, ClickCallback onClick);
    void addActionWidget(engine::Node* widget);

    // A bar that uses the countdown during a game as well overrides both, and calls these between games.
    void onCountdownTick() override;
    void onCountdownTimeout() override;
    void onReadyClicked();

private:
    void showReadySeconds(int seconds);
    void onSettingsClicked();

    RefPtr<OBoard> board_;
    bool lenientLock_;
    RefPtr<engine::Node> readyButton_;
    RefPtr<engine::Label> readyLabel_;
    RefPtr<engine::Node> settingsButton_;
    engine::Vector<engine::Node> actionWidgets_;
};

}  // namespace kovrane
