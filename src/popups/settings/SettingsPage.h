#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// What the pages of the settings share.
inline constexpr Size kSettingsPageSize{488, 237};

// Sets or clears bits of the user's settings word. Nothing is sent.
void storeSettingBits(std::uint32_t bits, bool set);
bool hasSettingBits(std::uint32_t bits);

// The plate and the caption of one setting. Its control goes near the right end.
void drawSettingRow(engine::Node& parent, const std::string& caption, const Rect& box);

}  // namespace kovrane
