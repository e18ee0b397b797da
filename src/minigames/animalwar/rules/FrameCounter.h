#pragma once

#include <string_view>

namespace kovrane::animalwar {

enum class AnimalState {
    Idle,
    Prepare,
    Throw,
    Smile,
    HurtLight,
    HurtMedium,
    HurtHard,
    HurtHardest,
    Lose,
    Win
};

// The pictures of a state.
struct Series {
    std::string_view name;
    int frames;
    int loops;
};

const Series& seriesOf(AnimalState state);

// Counts one animal's way through a series, in ticks of a millisecond.
class FrameCounter {
public:
    enum class Step { Unchanged, NewFrame, Finished };

    FrameCounter() = default;
    explicit FrameCounter(AnimalState state) : state_(state) {}

    // Answers Finished once; the last frame then stays.
    Step tick();
    AnimalState state() const { return state_; }
    // From 1.
    int frame() const { return frame_; }

private:
    AnimalState state_ = AnimalState::Idle;
    int frame_ = 1;
    int loopsDone_ = 0;
    int ticks_ = 0;
};

}  // namespace kovrane::animalwar
