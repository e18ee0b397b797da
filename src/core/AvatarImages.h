#pragma once

#include <string>

namespace kovrane {

inline constexpr int kAvatarCount = 34;

// The built-in avatar picture that stands for a photo id.
std::string getAvatarPath(double photoId);

}  // namespace kovrane
