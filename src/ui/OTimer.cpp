#include "ui/OTimer.h"

namespace kovrane {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void OTimer::start(TimerTask* task, float firstDelayMs, float intervalMs) {
    stop();
    task_ = task;
    intervalSeconds_ = intervalMs / kMillisecondsPerSecond;
    schedule(&OTimer::tick, firstDelayMs / kMillisecondsPerSecond);
}

void OTimer::stop() {
    ++generation_;
    unschedule(&OTimer::tick);
}

void OTimer::tick(float) {
    const RefPtr<TimerTask> task = task_.lock();
    if (!task) return stop();
    // Scheduling again only changes the interval. Done before the run, it cannot undo a stop or a restart.
    schedule(&OTimer::tick, intervalSeconds_);
    const unsigned generation = generation_;
    task->run();
    if (generation == generation_ && task->isFinished()) stop();
}

}  // namespace kovrane
