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

// Where a seat's amount lies. Around every seat stand other things that a player reads: its name and balance,
// its title, its cards and its plate, the corner buttons and the table's titles, and the seats beside it.
enum class AmountPlace {
    BelowName,
    // Right of the widest title, and below the corner buttons.
    BesideTitle,
    // Below the left end of the seat's cards.
    BelowCards,
};

// Everything shows at once, but for a settlement, which brings it in step by step.
class BaAnimalcayResult : public PointsResult {
public:
    BaAnimalcayResult(const SeatView& seat, std::span<const RowPlace> rows,
                      std::span<const AmountPlace> amounts);

    void showResult(const HandOutcome& outcome);
    // The title comes after half a second, then `payUp` runs, then the amount rises.
    void showSettlement(const HandOutcome& outcome, Callback<> payUp);

private:
    void prepare(const HandOutcome& outcome);

    Vec2 amountPoint_;
    Vec2 amountAnchor_;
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
