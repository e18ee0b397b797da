#pragma once

#include <string>
#include <vector>

#include "core/RFonts.h"
#include "model/BetBase.h"
#include "ui/CardAnimations.h"

namespace engine {
class Label;
}

namespace kovrane {

// An amount as chips and as a figure.
class ChipStack : public BetBase {
public:
    // Shows the stack with the chips of the amount. Zero takes the chips away and leaves the figure as it is.
    void showChips(int amount);
    // The figure alone; zero hides it.
    void showAmount(int amount);
    // Removes the chips and hides the figure.
    void clearChips();

protected:
    ChipStack(Size size, Vec2 chipOrigin);

    // Where a chip lies, from the chips' origin. The first to be laid is number 0.
    virtual void layChip(engine::Node& chip, int number) = 0;

    RefPtr<engine::Node> chipLayer_;
    RefPtr<engine::Label> amountLabel_;
    // Comes and goes with the figure. Not every stack has one.
    RefPtr<engine::Node> amountIcon_;
};

// The plate beside a seat with what the player has bet in this hand. Its chips are only ever seen in flight.
class SeatBet : public ChipStack {
public:
    SeatBet();

    // Where chips land and take off, in the parent's space.
    Vec2 chipPoint() const;
    // Clears the stack and hands over its chips, the top one first, bound for a point of the parent.
    std::vector<TripPosition> collectChips(Vec2 destination);

private:
    void layChip(engine::Node&, int) override {}
};

// The pot in the middle of the table: three columns of chips and their total. It starts empty.
class PotBet : public ChipStack {
public:
    enum class LabelSide { Right, Below };

    explicit PotBet(const std::string& font = RFonts::kBold);

    void setLabelSide(LabelSide side);
    // In the parent's space.
    Vec2 chipPoint() const { return getPosition() + getContentSize().center(); }

private:
    void layChip(engine::Node& chip, int number) override;
};

}  // namespace kovrane
