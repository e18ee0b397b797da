#include "model/StepTimer.h"

#include "ui/OTimer.h"

namespace kovrane {

class StepTimer::Task : public TimerTask {
public:
    Task(int steps, Callback<> onTick, Callback<> onFinish)
        : stepsLeft_(steps), onTick_(std::move(onTick)), onFinish_(std::move(onFinish)) {}

    void run() override {
        const RefPtr<Task> keepAlive = this;
        --stepsLeft_;
        onTick_();
        if (isFinished()) onFinish_();
    }
    bool isFinished() const override { return stepsLeft_ <= 0; }

    void cancel() { onFinish_ = nullptr; }

private:
    int stepsLeft_;
    Callback<> onTick_;
    Callback<> onFinish_;
};

void StepTimer::startTimer(int steps, int intervalMs, Callback<> onTimerTick, Callback<> onTimerFinish) {
    stopTimer();
    OTimer* timer = timerNode.get();
    if (!timer) return;
    task_ = make<Task>(steps, std::move(onTimerTick), std::move(onTimerFinish));
    const auto interval = static_cast<float>(intervalMs);
    timer->start(task_, interval, interval);
}

void StepTimer::stopTimer() {
    if (!task_) return;
    task_->cancel();
    task_.reset();
    if (OTimer* timer = timerNode.get()) timer->stop();
}

}  // namespace kovrane
