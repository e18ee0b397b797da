#include "minigames/animalwar/rules/Match.h"

#include <algorithm>

namespace kovrane::animalwar {
namespace {

constexpr int kTurnTicks = 4000;
constexpr int kHealing = 30;

}  // namespace

Match::Match(Mode mode, Level level, MatchView& view, RandomInt random)
    : view_(view),
      random_(std::move(random)),
      level_(level),
      scale_(animalScale(mode, level)),
      computerPlaysCat_(mode == Mode::OnePlayer) {}

void Match::start() {
    for (const Side side : kSides) {
        fighters_[side] = {};
        if (!isComputer(side)) fighters_[side].items = {Item::Double, Item::Power, Item::Bomb, Item::Blood};
    }
    activeItem_.reset();
    running_ = true;
    turn_ = Side::Dog;
    phase_ = Phase::Prepare;
    stopTurnClock();
    view_.onBloodChanged();
    setAnimation(Side::Cat, AnimalState::Idle);
    setAnimation(Side::Dog, AnimalState::Prepare);
}

void Match::tick(bool paused) {
    for (const Side side : kSides) stepAnimation(side);
    if (paused) return;
    if (phase_ == Phase::Flight) stepFlight(*flight_);
    if (phase_ == Phase::Hit && flight_->isVisible()) {
        flight_->fade();
        view_.onProjectileMoved(*flight_);
    }
    if (isBeforeThrow()) stepTurnClock();
}

void Match::onComputerStep() {
    if (computerDelay_ > 0 && --computerDelay_ == 0) throwProjectile(computer::delayedPower(random_) - wind_);
}

void Match::startTurnClock() {
    turnClock_ = kTurnTicks;
}

void Match::throwProjectile(int power) {
    lastPower_ = power;
    flight_.emplace(turn_, power, wind_, scale_);
    phase_ = Phase::Flight;
    setAnimation(turn_, AnimalState::Throw);
    view_.onThrown(*flight_);
}

void Match::useItem(Side side, Item item) {
    if (side != turn_ || !isBeforeThrow() || activeItem_ || !hasItem(side, item)) return;
    Fighter& fighter = fighters_[side];
    fighter.items.erase(item);
    view_.onItemUsed(side, item);
    if (item != Item::Blood) {
        activeItem_ = item;
        return;
    }
    fighter.blood = std::min(kFullBlood, fighter.blood + kHealing);
    view_.onBloodChanged();
    passTurn();
}

void Match::setAnimation(Side side, AnimalState state) {
    fighters_[side].animation = FrameCounter(state);
    view_.onStateSet(side, state);
    view_.onFrame(side, fighters_[side].animation);
}

void Match::stepAnimation(Side side) {
    FrameCounter& animation = fighters_[side].animation;
    switch (animation.tick()) {
        case FrameCounter::Step::Unchanged: break;
        case FrameCounter::Step::NewFrame: view_.onFrame(side, animation); break;
        case FrameCounter::Step::Finished: onAnimationFinished(); break;
    }
}

void Match::onAnimationFinished() {
    if (!running_ || phase_ == Phase::Aim || phase_ == Phase::Flight) return;
    if (phase_ == Phase::Prepare) {
        view_.onAimingOpened();
        phase_ = Phase::Aim;
        if (isComputer(turn_)) throwProjectile(computer::promptPower(level_, random_) - wind_);
    } else if (activeItem_ == Item::Double) {
        activeItem_.reset();
        throwProjectile(lastPower_);
    } else {
        phase_ = Phase::Prepare;
        view_.onAimingClosed();
        nextTurn();
    }
}

void Match::stepFlight(Flight& flight) {
    const Flight::Step step = flight.fly();
    view_.onProjectileMoved(flight);
    if (step == Flight::Step::Hit) {
        onHit(flight);
    } else if (step == Flight::Step::Missed) {
        phase_ = Phase::Missed;
        setAnimation(opposite(turn_), AnimalState::Smile);
        setAnimation(turn_, AnimalState::Idle);
    }
}

void Match::onHit(const Flight& flight) {
    const Side target = opposite(turn_);
    const Wound wound = scoreHit(target, flight.distanceFromTarget());
    const bool doubled = activeItem_ == Item::Power || activeItem_ == Item::Bomb;
    int& blood = fighters_[target].blood;
    blood = bloodAfter(blood, wound.damage * (doubled ? 2 : 1));
    phase_ = Phase::Hit;
    running_ = blood > 0;
    setAnimation(target, running_ ? wound.reaction : AnimalState::Lose);
    setAnimation(turn_, running_ ? AnimalState::Idle : AnimalState::Win);
    view_.onBloodChanged();
}

void Match::stepTurnClock() {
    if (turnClock_ == 0) return;
    view_.onClockTick(static_cast<float>(--turnClock_) / kTurnTicks);
    if (turnClock_ != 0) return;
    passTurn();
    // The computer otherwise throws when aiming begins, which in this turn it never will. After a healing
    // it has no such second chance: its turn passes without a throw.
    if (isComputer(turn_) && phase_ == Phase::Aim) startComputerDelay();
}

// Ends a turn without a throw. The phase stays, so the next player may throw at once.
void Match::passTurn() {
    setAnimation(turn_, AnimalState::Idle);
    nextTurn();
    view_.onAimingOpened();
}

void Match::nextTurn() {
    activeItem_.reset();
    computerDelay_ = 0;
    stopTurnClock();
    turn_ = opposite(turn_);
    // Both sides face each wind once.
    if (turn_ == Side::Dog) changeWind();
    view_.onTurnChanged();
    setAnimation(turn_, AnimalState::Prepare);
}

void Match::changeWind() {
    wind_ = random_(-kStrongestWind, kStrongestWind);
    view_.onWindChanged();
}

void Match::startComputerDelay() {
    computerDelay_ = computer::delay(random_);
}

}  // namespace kovrane::animalwar
