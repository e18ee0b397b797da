#pragma once

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// Work that an OTimer repeats.
class TimerTask : public engine::Ref {
public:
    virtual void run() {}
    // Asked after every run; true stops the timer.
    virtual bool isFinished() const { return true; }
};

// Runs one task at a fixed period while it is in the scene. A task may stop or restart the timer as it runs.
class OTimer : public engine::Node {
public:
    // Starts afresh. The task's owner keeps it alive, and the timer stops when the task is gone.
    void start(TimerTask* task, float firstDelayMs, float intervalMs);
    void stop();
    bool isTicking() const { return isScheduled(&OTimer::tick); }

private:
    void tick(float delta);

    WeakPtr<TimerTask> task_;
    float intervalSeconds_ = 0;
    // Changes with every start and stop, so that a tick can tell what its task did to the timer.
    unsigned generation_ = 0;
};

}  // namespace kovrane
