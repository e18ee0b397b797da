#include "ui/OControl.h"

namespace kovrane {
namespace {

constexpr float kStepMs = 1000;

}  // namespace

class OControl::Task : public TimerTask {
public:
    explicit Task(OControl* control) : control_(control) {}

    void setup(int ticks) { remaining_ = ticks; }
    int getRemaining() const { return remaining_; }
    bool isFinished() const override { return remaining_ <= 0; }

    void run() override {
        const RefPtr<OControl> control = control_.lock();
        --remaining_;
        if (!control) return;
        control->onCountdownTick();
        if (!isFinished()) return;
        control->stopCountdown();
        control->onCountdownTimeout();
    }

private:
    WeakPtr<OControl> control_;
    int remaining_ = 0;
};

OControl::OControl() : timer_(add<OTimer>()), task_(make<Task>(this)) {}

void OControl::startCountdown(int seconds) {
    task_->setup(seconds + 1);
    timer_->start(task_, kStepMs, kStepMs);
}

int OControl::getRemaining() const {
    return task_->getRemaining();
}

}  // namespace kovrane
