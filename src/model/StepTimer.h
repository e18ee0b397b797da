#pragma once

#include "core/Types.h"

namespace kovrane {

class OTimer;

// Runs one sequence of timed steps at a time on a timer node of the table's scene. Starting a sequence ends
// the one before it, and without a node nothing runs.
class StepTimer {
public:
    // Calls `onTimerTick` every `intervalMs`, `steps` times but at least once, and `onTimerFinish` right
    // after the last time. Either may start the next sequence.
    void startTimer(int steps, int intervalMs, Callback<> onTimerTick, Callback<> onTimerFinish);
    void runAfter(int delayMs, Callback<> action) { startTimer(1, delayMs, nullptr, std::move(action)); }
    void stopTimer();

    WeakPtr<OTimer> timerNode;

private:
    class Task;

    RefPtr<Task> task_;
};

}  // namespace kovrane
