#pragma once

namespace kovrane {

class DantaInChim;

// A cell of the daily bonus popup.
struct ODailyBonus {
    int day = 0;
    int bonusNumber = 0;

    void read(DantaInChim& message);
};

// A row of a level table: the values from `minimum` to `maximum`, both included, give `level`.
struct LevelRange {
    int level = 0;
    int minimum = 0;
    int maximum = 0;

    void read(DantaInChim& message);
};

using OLevelPayment = LevelRange;

}  // namespace kovrane
