#include "tests/support/CoreTest.h"
#include "ui/CardAnimations.h"
#include "ui/ImageFile.h"
#include "ui/OControl.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

struct CountingTask : TimerTask {
    void run() override {
        ++runs;
        onRun();
    }
    bool isFinished() const override { return runs >= limit; }

    int runs = 0;
    int limit = 100;
    Callback<> onRun;
};

class Timer : public CoreTest {
protected:
    RefPtr<OTimer> timer = rootLayer()->add<OTimer>();
    RefPtr<CountingTask> task = make<CountingTask>();
};

TEST_F(Timer, RunsAfterItsDelayThenAtItsPeriodUntilFinished) {
    task->limit = 3;
    timer->start(task, 400, 1000);
    const std::pair<float, int> stepsAndRuns[]{{0.39f, 0}, {0.02f, 1}, {0.98f, 1}, {0.02f, 2}, {9, 3}};
    for (const auto& [seconds, runs] : stepsAndRuns) {
        step(seconds);
        EXPECT_EQ(task->runs, runs);
    }
}

TEST_F(Timer, StaysStoppedWhenItsFirstRunStopsIt) {
    task->onRun = [this] { timer->stop(); };
    timer->start(task, 400, 1000);
    step(5);
    EXPECT_EQ(task->runs, 1);
}

TEST_F(Timer, GoesOnWhenAFinishedTaskRestartsIt) {
    const RefPtr<CountingTask> next = make<CountingTask>();
    task->limit = 1;
    task->onRun = [&] { timer->start(next, 100, 1000); };
    timer->start(task, 400, 3000);
    step(0.55f);
    EXPECT_EQ(next->runs, 1);
}

TEST_F(Timer, StopsWhenItsTaskIsGone) {
    task->onRun = [this] { task.reset(); };
    timer->start(task, 100, 100);
    step(1);
    EXPECT_FALSE(timer->isTicking());
}

struct Bar : OControl {
    void onCountdownTick() override { events.push_back(std::to_string(getRemaining())); }
    void onCountdownTimeout() override {
        events.push_back("timeout");
        afterTimeout();
    }

    std::vector<std::string> events;
    Callback<> afterTimeout;
};

using Countdown = CoreTest;

TEST_F(Countdown, TicksDownToZeroAndTimesOutOnceUnlessStopped) {
    Bar* bar = rootLayer()->add<Bar>();
    bar->afterTimeout = [bar] { bar->startCountdown(9); };
    bar->startCountdown(2);
    step(4.5f);
    bar->stopCountdown();
    step(20);
    EXPECT_THAT(bar->events, ElementsAre("2", "1", "0", "timeout", "9"));
}

using Flights = CoreTest;

TEST_F(Flights, ADealArrivesInItsEndPoseThenCallsBackAndDisappears) {
    const ImageFile image = writeImage("card.png", {90, 118});
    const engine::Vector<engine::Node> cards{image.createSprite(), image.createSprite()};
    std::optional<Rect> landed;
    const WeakPtr<CardDeal> deal = rootLayer()->add<CardDeal>();
    deal.get()->deal(cards, {{378, 211}, {45, 59}}, {{100, 20}, {180, 236}}, 300,
                     [&] { landed = worldBox(cards[1]); });
    EXPECT_EQ(worldBox(cards[0]), Rect(378, 211, 45, 59));
    step(0.28f);
    EXPECT_FALSE(landed);
    step(0.05f);
    EXPECT_EQ(landed, Rect(148, 20, 180, 236));
    EXPECT_FALSE(deal);
}

TEST_F(Flights, ATripTakesASecondAndRemovesItsNode) {
    const RefPtr<engine::Node> chip = engine::Node::create();
    rootLayer()->add<MoveTrip>()->moveTo(chip, {100, 100}, {300, 200});
    step(0.95f);
    EXPECT_TRUE(chip->isRunning());
    step(0.1f);
    EXPECT_EQ(chip->getPosition(), Vec2(300, 200));
    EXPECT_EQ(rootLayer()->getChildrenCount(), 0);
}

}  // namespace
}  // namespace kovrane
