#pragma once

#include "engine/Layer.h"
#include "ui/OTimer.h"

namespace kovrane {

// The base of the games' control bars: a layer with a countdown in whole seconds.
class OControl : public engine::Layer {
public:
    OControl();

    // Ticks once a second, `seconds` + 1 times, and times out right after the last tick.
    void startCountdown(int seconds);
    void stopCountdown() { timer_->stop(); }
    bool isCountingDown() const { return timer_->isTicking(); }
    // The ticks still to come: `seconds` during the first tick and 0 during the last.
    int getRemaining() const;

protected:
    virtual void onCountdownTick() {}
    virtual void onCountdownTimeout() {}

private:
    class Task;

    RefPtr<OTimer> timer_;
    RefPtr<Task> task_;
};

}  // namespace kovrane
