#pragma once

#include "core/Types.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "model/OBoard.h"

namespace kovrane {

// The box in the middle of the table that counts the board's countdown down while the players arrange.
class BinhTimer : public engine::Layer {
public:
    BinhTimer(OBoard& board, Callback<> onAutoSubmit);

    // Goes on from the board's countdown. Outside a game it stays hidden.
    void start();
    void stop();
    // `onAutoSubmit` runs when that many seconds of the time to arrange have passed.
    void setAutoSubmitAt(int seconds) { autoSubmitAt_ = seconds; }

private:
    void refresh();
    void tick(float delta);

    RefPtr<OBoard> board_;
    Callback<> onAutoSubmit_;
    RefPtr<engine::Label> secondsLabel_;
    int autoSubmitAt_ = 0;
};

}  // namespace kovrane
