#pragma once

#include <string>

namespace kovrane {

inline constexpr int kAvatarCount = 34;

// Whether an avatar id names a photo to download rather than a built-in picture.
constexpr bool isPhotoId(double avatarId) {
    return avatarId > 100'000'000;
}

// The built-in avatar picture that stands for a photo id.
std::string getAvatarPath(double photoId);

}  // namespace kovrane
