#include "games/sam/binh/BinhTimer.h"

#include "core/RFonts.h"
#include "core/RText.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr PathId kBox{297};
constexpr Vec2 kBoxPosition{300, 270};
constexpr TextId kCaption{293};
constexpr Vec2 kCaptionPosition{318, 312};
constexpr int kCaptionSize = 18;
constexpr Vec2 kSecondsPosition{469, 312};
constexpr int kSecondsSize = 22;
constexpr Color3B kInk{102, 72, 24};

}  // namespace

BinhTimer::BinhTimer(OBoard& board, Callback<> onAutoSubmit)
    : board_(&board), onAutoSubmit_(std::move(onAutoSubmit)) {
    Utils::createSprite(this, kBox, kBoxPosition, anchor::kBottomLeft);
    Utils::createLabel(this, getText(kCaption), RFonts::kRegular, kInk, kCaptionSize, kCaptionPosition,
                       anchor::kLeft);
    secondsLabel_ =
        Utils::createLabel(this, "", RFonts::kBold, kInk, kSecondsSize, kSecondsPosition, anchor::kCenter);
    setVisible(false);
}

void BinhTimer::start() {
    stop();
    if (!board_->isPlaying()) return;
    refresh();
    setVisible(true);
    schedule(&BinhTimer::tick, 1);
}

void BinhTimer::stop() {
    setVisible(false);
    unschedule(&BinhTimer::tick);
}

void BinhTimer::refresh() {
    secondsLabel_->setString(std::to_string(board_->countdown));
}

void BinhTimer::tick(float) {
    --board_->countdown;
    refresh();
    if (board_->countdown < 0) stop();
    if (board_->turnSeconds - board_->countdown == autoSubmitAt_) onAutoSubmit_();
}

}  // namespace kovrane
