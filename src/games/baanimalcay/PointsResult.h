#pragma once

#include <span>
#include <string>

#include "games/baanimalcay/ThreeCardMessages.h"
#include "games/betting/BettingScene.h"

namespace kovrane {

struct HandOutcome {
    int points = 0;
    int place = 0;
    int moneyChange = 0;
};

// The result at a seat of the three-card games, with a plate over the cards that says what they are worth.
class PointsResult : public ResultEffect {
public:
    PointsResult(const SeatView& seat, std::span<const RowPlace> rows);

    void hide() override;

protected:
    void showPoints(const std::string& text);
    // Plays the verdict's animation, and prepares its title.
    void setVerdict(Verdict verdict, Vec2 titlePosition);

private:
    RefPtr<engine::Node> plate_;
    RefPtr<engine::Label> pointsLabel_;
};

// Everything shows at once, but for a settlement, which brings it in step by step.
class BaAnimalcayResult : public PointsResult {
public:
    using PointsResult::PointsResult;

    void showResult(const HandOutcome& outcome);
    // The title comes after half a second, then `payUp` runs, then the amount rises.
    void showSettlement(const HandOutcome& outcome, Callback<> payUp);

private:
    void prepare(const HandOutcome& outcome);
};

// Only a winner has a title and an amount, and the title waits for the payout.
class LiengResult : public PointsResult {
public:
    using PointsResult::PointsResult;

    void showResult(const HandOutcome& outcome, bool showsPoints);
    // Hides the result when it has been seen.
    void showPayout();
};

}  // namespace kovrane
