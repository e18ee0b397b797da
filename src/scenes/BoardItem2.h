#pragma once

#include "engine/Sprite.h"
#include "model/records/Lobby.h"
#include "ui/ActionTouch.h"

namespace kovrane {

// One row of the table list: the table's number, stake, occupancy, the money needed to sit, and its state.
class BoardItem2 : public engine::Node {
public:
    static constexpr Size kSize{703, 41};
    using ClickHandler = Callback<const OResumeBoard&>;

    BoardItem2(OResumeBoard board, ClickHandler onClick);

    const OResumeBoard& getBoard() const { return board_; }
    // Shows a newer record of the same table.
    void rebuild(OResumeBoard board);
    // The look while it is pressed.
    void setDimmed(bool dimmed);

private:
    void buildOccupancy();
    void onPress(ActionTouch* touch);
    void onDrag() { setDimmed(false); }
    void onRelease(ActionTouch* touch);

    OResumeBoard board_;
    ClickHandler onClick_;
    RefPtr<engine::Sprite> lock_;
    Vec2 pressPoint_;
};

}  // namespace kovrane
