#include "core/AvatarImages.h"

#include <cmath>

#include "core/RPath0.h"
#include "utils/Format.h"

namespace kovrane {

std::string getAvatarPath(double photoId) {
    constexpr PathId kAvatarPrefix{522};
    // Ids come off the wire as text, so they may be negative or not numbers at all.
    const double remainder = std::fmod(photoId, kAvatarCount);
    const int number = remainder > 0 ? static_cast<int>(remainder) : 0;
    return resolveResourcePath(getPath(kAvatarPrefix) + Utils::padTwoDigits(number) + ".png");
}

}  // namespace kovrane
