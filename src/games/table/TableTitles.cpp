#include "games/table/TableTitles.h"

#include "core/RFonts.h"
#include "model/OBoard.h"
#include "ui/LabelBuilders.h"

namespace kovrane {
namespace {

constexpr int kFontSize = 16;
constexpr Vec2 kTitlePosition{118, 462};
constexpr Color3B kTitleColor{190, 184, 174};
constexpr Vec2 kStakePosition{118, 444};
constexpr Color3B kStakeColor{255, 204, 0};

}  // namespace

TableTitles::TableTitles(const OBoard& board)
    : titleLabel_(
          Utils::createLabel(this, "", RFonts::kBold, kTitleColor, kFontSize, kTitlePosition, anchor::kLeft)),
      stakeLabel_(Utils::createLabel(this, "", RFonts::kBold, kStakeColor, kFontSize, kStakePosition,
                                     anchor::kLeft)) {
    refresh(board);
}

void TableTitles::refresh(const OBoard& board) {
    titleLabel_->setString(board.getShortTitle());
    stakeLabel_->setString(board.getStakeText());
}

}  // namespace kovrane
