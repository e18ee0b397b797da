#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace standin {

// Steps that wait for a moment of the stand-in's own time, which passes only when it is advanced.
class Timeline {
public:
    using Step = std::function<void()>;

    // Steps due at the same moment run in the order in which they were added.
    void after(double seconds, Step step, const void* owner = nullptr);
    void cancel(const void* owner);
    void advance(double seconds);
    // Seconds since the start.
    double now() const { return std::chrono::duration<double>(now_).count(); }

private:
    struct Entry {
        Step step;
        const void* owner;
    };

    std::chrono::nanoseconds now_{};
    std::multimap<std::chrono::nanoseconds, Entry> entries_;
};

}  // namespace standin
