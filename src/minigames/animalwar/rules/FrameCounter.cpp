#include "minigames/animalwar/rules/FrameCounter.h"

#include <array>

namespace kovrane::animalwar {
namespace {

constexpr int kTicksPerFrame = 100;
constexpr int kManyLoops = 1000;

// In the order of AnimalState.
constexpr std::array<Series, 10> kSeries{{
    {"idle", 16, kManyLoops},
    {"prepare", 24, 1},
    {"throw", 4, 1},
    {"smile", 16, 1},
    {"hurt1", 10, 1},
    {"hurt2", 14, 1},
    {"hurt3", 18, 1},
    {"hurt3", 18, 1},
    {"lose", 12, kManyLoops},
    {"win", 14, kManyLoops},
}};

}  // namespace

const Series& seriesOf(AnimalState state) {
    return kSeries[static_cast<std::size_t>(state)];
}

FrameCounter::Step FrameCounter::tick() {
    const Series& series = seriesOf(state_);
    if (loopsDone_ == series.loops || ++ticks_ < kTicksPerFrame) return Step::Unchanged;
    ticks_ = 0;
    if (frame_ == series.frames && ++loopsDone_ == series.loops) return Step::Finished;
    frame_ = frame_ % series.frames + 1;
    return Step::NewFrame;
}

}  // namespace kovrane::animalwar
