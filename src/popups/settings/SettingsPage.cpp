#include "popups/settings/SettingsPage.h"

#include "model/OPlayerInfo.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Rect kPlateInsets{20, 15, 680, 24};
constexpr float kCaptionInset = 20;

}  // namespace

void storeSettingBits(std::uint32_t bits, bool set) {
    std::uint32_t& settings = OPlayerInfo::getInstance()->settings;
    settings = set ? settings | bits : settings & ~bits;
}

bool hasSettingBits(std::uint32_t bits) {
    return (OPlayerInfo::getInstance()->settings & bits) == bits;
}

void drawSettingRow(engine::Node& parent, const std::string& caption, const Rect& box) {
    Utils::createSprite9(&parent, PathId::ListRow, kPlateInsets, box.size, box.origin, anchor::kBottomLeft);
    Utils::createLabel(&parent, caption, RFonts::kRegular, color::kWhite, RFonts::kSize,
                       box.origin + Vec2{kCaptionInset, box.size.height / 2}, anchor::kLeft);
}

}  // namespace kovrane
