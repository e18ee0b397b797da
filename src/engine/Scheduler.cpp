#include "engine/Scheduler.h"

#include "engine/Guard.h"

namespace engine {

Scheduler* Scheduler::getInstance() {
    static Scheduler instance;
    return &instance;
}

void Scheduler::update(float delta, bool paused) {
    if (!paused) advanceAll(actions_, delta, paused);
    advanceAll(schedules_, delta, paused);
}

void Scheduler::reset() {
    for (Vector<Activity>* activities : {&actions_, &schedules_}) {
        for (Activity* activity : std::exchange(*activities, {})) activity->cancel();
    }
}

void Scheduler::advanceAll(Vector<Activity>& activities, float delta, bool paused) {
    // Callbacks append to the list, so it is walked by index and only as far as it reached at the start.
    const std::size_t count = activities.size();
    for (std::size_t i = 0; i < count && i < activities.size(); ++i) {
        const RefPtr<Activity> activity = activities[i];
        const RefPtr<Node> node = activity->node_;
        if (!node || !node->isRunning() || (paused && !node->runsWhilePaused_)) continue;
        guarded([&] { activity->advance(*node, delta); });
    }
    std::erase_if(activities, [](const Activity* activity) { return !activity->isActive(); });
}

}  // namespace engine
