#include "games/table/TableTitles.h"

#include <algorithm>

#include "core/RFonts.h"
#include "model/OBoard.h"
#include "model/PlayerCac.h"
#include "ui/LabelBuilders.h"

namespace kovrane {
namespace {

constexpr int kFontSize = 16;
constexpr Vec2 kTitlePosition{118, 462};
constexpr Color3B kTitleColor{190, 184, 174};
constexpr Vec2 kStakePosition{118, 444};
constexpr Color3B kStakeColor{255, 204, 0};
constexpr float kGap = 12;

}  // namespace

TableTitles::TableTitles(const OBoard& board, std::span<const SeatLayout> seats)
    : seats_(seats),
      titleLabel_(
          Utils::createLabel(this, "", RFonts::kBold, kTitleColor, kFontSize, kTitlePosition, anchor::kLeft)),
      stakeLabel_(Utils::createLabel(this, "", RFonts::kBold, kStakeColor, kFontSize, kStakePosition,
                                     anchor::kLeft)) {
    refresh(board);
}

void TableTitles::refresh(const OBoard& board) {
    titleLabel_->setString(board.getShortTitle());
    stakeLabel_->setString(board.getStakeText());

    stakeLabel_->setPosition(kStakePosition);
    const auto coversStake = [this](const SeatLayout& seat) {
        return stakeLabel_->getBoundingBox().intersectsRect({seat.panel, PlayerCac::kSize});
    };
    if (std::ranges::any_of(seats_, coversStake)) {
        stakeLabel_->setPosition({titleLabel_->getBoundingBox().getMaxX() + kGap, kTitlePosition.y});
    }
}

}  // namespace kovrane
