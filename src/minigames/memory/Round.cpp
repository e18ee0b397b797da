#include "minigames/memory/Round.h"

#include <algorithm>

#include "minigames/memory/Levels.h"

namespace kovrane::memory {
namespace {

constexpr int kFlipBackSteps = 40;
constexpr int kWinSteps = 50;

}  // namespace

Round::Round(const std::vector<int>& deck, int levelTime) : levelTime_(levelTime), timeLeft_(levelTime) {
    for (const int picture : deck) cards_.push_back({picture});
}

bool Round::turn(int card) {
    if (!playing_ || faceUp_.size() == 2 || cards_.at(card).side != Side::Back) return false;
    cards_[card].side = Side::Face;
    faceUp_.push_back(card);
    if (faceUp_.size() == 2) flipBackCountdown_ = kFlipBackSteps;
    return true;
}

Round::Event Round::step() {
    Event event = Event::None;
    if (playing_) {
        if (--timeLeft_ < 0) {
            playing_ = false;
            return Event::Lost;
        }
        if (flipBackCountdown_ > 0 && --flipBackCountdown_ == 0) event = resolvePair();
    }
    if (winCountdown_ > 0 && --winCountdown_ == 0) return Event::Won;
    return event;
}

Round::Event Round::resolvePair() {
    Card& first = cards_[faceUp_[0]];
    Card& second = cards_[faceUp_[1]];
    faceUp_.clear();
    if (first.picture != second.picture) {
        first.side = second.side = Side::Back;
        return Event::Mismatched;
    }
    first.side = second.side = Side::Removed;
    if (std::ranges::all_of(cards_, [](const Card& card) { return card.side == Side::Removed; })) {
        playing_ = false;
        winCountdown_ = kWinSteps;
    }
    return Event::Matched;
}

float Round::getShareOfTimeLeft() const {
    return static_cast<float>(std::max(timeLeft_, 0)) / levelTime_;
}

int Round::getStars() const {
    return memory::getStars(timeLeft_, levelTime_);
}

}  // namespace kovrane::memory
