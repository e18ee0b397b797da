#include "minigames/animalwar/rules/Computer.h"

namespace kovrane::animalwar::computer {
namespace {

struct Range {
    int from;
    int to;
};

constexpr Range kEasyPower{44, 62};
constexpr Range kHardPower{49, 57};
constexpr Range kDelayedPower{46, 60};

// Each of these is taken, in turn, with a chance of two in nine.
constexpr std::array<Range, 4> kShortDelays{{{25, 35}, {20, 50}, {15, 60}, {15, 75}}};
constexpr Range kLongDelay{20, 85};

int draw(Range range, const RandomInt& random) {
    return random(range.from, range.to);
}

}  // namespace

int promptPower(Level level, const RandomInt& random) {
    return draw(level == Level::Easy ? kEasyPower : kHardPower, random);
}

int delayedPower(const RandomInt& random) {
    return draw(kDelayedPower, random);
}

int delay(const RandomInt& random) {
    for (const Range range : kShortDelays) {
        if (random(0, 9) > 6) return draw(range, random);
    }
    return draw(kLongDelay, random);
}

}  // namespace kovrane::animalwar::computer
