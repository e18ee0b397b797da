#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovrane::memory {

// The best stars of each level of one theme that has been won. Winning a level opens the next.
class Progress {
public:
    // Reads a record such as "3-2-1". A damaged one counts as far as its entries make sense.
    explicit Progress(std::string_view record = {});
    std::string toRecord() const;

    int getFirstUnwonLevel() const { return static_cast<int>(stars_.size()) + 1; }
    bool isOpen(int level) const { return level >= 1 && level <= getFirstUnwonLevel(); }
    // 0 for a level that has not been won.
    int getStars(int level) const { return isWon(level) ? stars_[level - 1] : 0; }

    // Keeps the better of the old and the new result.
    void addWin(int level, int stars);

private:
    bool isWon(int level) const { return level >= 1 && level < getFirstUnwonLevel(); }

    std::vector<int> stars_;
};

}  // namespace kovrane::memory
