#include "minigames/memory/Progress.h"

#include <algorithm>

#include "minigames/memory/Levels.h"
#include "utils/Strings.h"

namespace kovrane::memory {
namespace {

constexpr char kSeparator = '-';

}  // namespace

Progress::Progress(std::string_view record) {
    for (const std::string& entry : Utils::splitString(record, kSeparator)) {
        const int stars = Utils::stringToInt(entry);
        if (stars < 1 || stars > kMaxStars) break;
        stars_.push_back(stars);
    }
}

std::string Progress::toRecord() const {
    std::string record;
    for (const int stars : stars_) {
        if (!record.empty()) record += kSeparator;
        record += std::to_string(stars);
    }
    return record;
}

void Progress::addWin(int level, int stars) {
    if (isWon(level)) {
        stars_[level - 1] = std::max(stars_[level - 1], stars);
    } else if (isOpen(level)) {
        stars_.push_back(stars);
    }
}

}  // namespace kovrane::memory
