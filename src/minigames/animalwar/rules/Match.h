#pragma once

#include <optional>
#include <set>

#include "minigames/animalwar/rules/Computer.h"
#include "minigames/animalwar/rules/Flight.h"
#include "minigames/animalwar/rules/Scoring.h"

namespace kovrane::animalwar {

enum class Item { Double, Power, Bomb, Blood };
enum class Phase { Prepare, Aim, Flight, Missed, Hit };

// Hears of everything in a match that is to be seen or heard.
class MatchView {
public:
    virtual ~MatchView() = default;

    virtual void onStateSet(Side, AnimalState) {}
    virtual void onFrame(Side, const FrameCounter&) {}
    virtual void onTurnChanged() {}
    virtual void onWindChanged() {}
    virtual void onAimingOpened() {}
    virtual void onAimingClosed() {}
    virtual void onClockTick(float /*shareLeft*/) {}
    virtual void onThrown(const Flight&) {}
    virtual void onProjectileMoved(const Flight&) {}
    virtual void onBloodChanged() {}
    virtual void onItemUsed(Side, Item) {}
};

// The turns of a game and of its replays. What moves a turn on is the end of an animal's animation.
class Match {
public:
    static constexpr int kStrongestWind = 20;

    Match(Mode mode, Level level, MatchView& view, RandomInt random);

    // The wind stays as the last game left it.
    void start();
    // One millisecond. A pause holds the projectile and the clock, but not the animals.
    void tick(bool paused);
    // One tenth of a second.
    void onComputerStep();

    void startTurnClock();
    void stopTurnClock() { turnClock_ = 0; }
    void throwProjectile(int power);
    // Does nothing unless the side is about to throw, still has the item and has chosen no other.
    void useItem(Side side, Item item);

    Side turn() const { return turn_; }
    Phase phase() const { return phase_; }
    bool isComputer(Side side) const { return computerPlaysCat_ && side == Side::Cat; }
    int blood(Side side) const { return fighters_[side].blood; }
    bool hasItem(Side side, Item item) const { return fighters_[side].items.contains(item); }
    std::optional<Item> activeItem() const { return activeItem_; }
    // Positive to the right.
    int wind() const { return wind_; }
    float scale() const { return scale_; }

private:
    struct Fighter {
        FrameCounter animation;
        int blood = kFullBlood;
        std::set<Item> items;
    };

    bool isBeforeThrow() const { return phase_ == Phase::Prepare || phase_ == Phase::Aim; }
    void setAnimation(Side side, AnimalState state);
    void stepAnimation(Side side);
    void onAnimationFinished();
    void stepFlight(Flight& flight);
    void onHit(const Flight& flight);
    void stepTurnClock();
    void passTurn();
    void nextTurn();
    void changeWind();
    void startComputerDelay();

    MatchView& view_;
    RandomInt random_;
    Level level_;
    float scale_;
    bool computerPlaysCat_;

    PerSide<Fighter> fighters_;
    bool running_ = false;
    Side turn_ = Side::Dog;
    Phase phase_ = Phase::Prepare;
    std::optional<Item> activeItem_;
    // The last throw's, which the flight and hit phases always have.
    std::optional<Flight> flight_;
    int lastPower_ = 0;
    int wind_ = 0;
    // Both are 0 while they do not run.
    int turnClock_ = 0;
    int computerDelay_ = 0;
};

}  // namespace kovrane::animalwar
