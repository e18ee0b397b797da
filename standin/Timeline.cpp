#include "standin/Timeline.h"

namespace standin {

namespace {
std::chrono::nanoseconds toDuration(double seconds) {
    return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}
}  // namespace

void Timeline::after(double seconds, Step step, const void* owner) {
    entries_.emplace(now_ + toDuration(seconds), Entry{std::move(step), owner});
}

void Timeline::cancel(const void* owner) {
    std::erase_if(entries_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Timeline::advance(double seconds) {
    const auto end = now_ + toDuration(seconds);
    while (!entries_.empty() && entries_.begin()->first <= end) {
        const auto due = entries_.extract(entries_.begin());
        // A step that adds another counts from its own moment, so the size of the advance does not matter.
        now_ = due.key();
        due.mapped().step();
    }
    now_ = end;
}

}  // namespace standin
