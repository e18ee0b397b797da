#include "scenes/BoardItem2.h"

#include <algorithm>

#include "core/ComposeText.h"
#include "model/OBoard.h"
#include "model/ORoom.h"
#include "ui/Builders.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{34};
constexpr Vec2 kBackgroundPosition{0, -2};
constexpr Vec2 kLockCenter{20, 20};

struct Column {
    float x;
    Color3B color;
    const char* font = RFonts::kBold;
    int fontSize = 20;
};
constexpr float kTextY = 20;
constexpr Column kNumber{.x = 54, .color = {149, 134, 141}, .font = RFonts::kRegular};
constexpr Column kStake{.x = 188, .color = {243, 175, 50}};
constexpr Column kCount{.x = 352, .color = {21, 80, 78}, .fontSize = 17};
constexpr Column kRequiredMoney{.x = 524, .color = {243, 175, 50}};
constexpr Column kPlaying{.x = 641, .color = {223, 158, 42}};
constexpr Column kWaiting{.x = 641, .color = {229, 229, 229}};

constexpr int kGameRunning = 1;
constexpr TextId kPlayingText{44};
constexpr TextId kWaitingText{45};

constexpr PathId kBar{35};
constexpr PathId kFullBar{36};
constexpr Rect kBarInsets{9, 4, 2, 10};
constexpr Vec2 kBarPosition{260, 12};
constexpr Size kBarSize{184, 16};

constexpr std::uint8_t kPressedOpacity = 100;
// A touch that travels this far was meant to scroll the list.
constexpr float kScrollDistance = 50;

void addCell(engine::Node* row, const Column& column, std::string text) {
    Utils::createLabel(row, std::move(text), column.font, column.color, column.fontSize, {column.x, kTextY},
                       anchor::kCenter);
}

}  // namespace

BoardItem2::BoardItem2(OResumeBoard board, ClickHandler onClick) : onClick_(std::move(onClick)) {
    setContentSize(kSize);
    rebuild(std::move(board));
    ActionTouch::attach(this, {.began = {this, &BoardItem2::onPress},
                               .moved = {this, &BoardItem2::onDrag},
                               .ended = {this, &BoardItem2::onRelease}});
}

void BoardItem2::rebuild(OResumeBoard board) {
    board_ = std::move(board);
    removeAllChildren();
    Utils::createSprite(this, kBackground, kBackgroundPosition, anchor::kBottomLeft);
    addCell(this, kNumber, std::to_string(board_.number));
    addCell(this, kStake, Utils::formatMoney(board_.stake));
    addCell(this, kRequiredMoney,
            Utils::formatMoney(requiredMoney(ORoom::getInstance()->type, board_.moneyKind, board_.stake)));
    if (board_.status == kGameRunning) {
        addCell(this, kPlaying, getText(kPlayingText));
    } else {
        addCell(this, kWaiting, getText(kWaitingText));
    }
    buildOccupancy();
    lock_ = board_.password.empty() ? nullptr
                                    : Utils::createSprite(this, PathId::Lock, kLockCenter, anchor::kCenter);
}

void BoardItem2::buildOccupancy() {
    const int players = static_cast<int>(board_.players.size());
    if (players >= board_.maxPlayers) {
        Utils::createSprite(this, kFullBar, kBarPosition, anchor::kBottomLeft);
    } else if (players > 0) {
        const float share = static_cast<float>(players) / static_cast<float>(board_.maxPlayers);
        Utils::createSprite9(this, kBar, kBarInsets, {kBarSize.width * share, kBarSize.height}, kBarPosition,
                             anchor::kBottomLeft);
        addCell(this, kCount, composeText(players, "/", board_.maxPlayers));
    }
}

void BoardItem2::setDimmed(bool dimmed) {
    for (engine::Node* child : getChildren()) {
        if (child != lock_.get()) child->setOpacity(dimmed ? kPressedOpacity : 255);
    }
}

void BoardItem2::onPress(ActionTouch* touch) {
    pressPoint_ = touch->getTouch().getLocation();
    setDimmed(true);
}

void BoardItem2::onRelease(ActionTouch* touch) {
    setDimmed(false);
    if (touch->getTouch().getLocation().distance(pressPoint_) < kScrollDistance) onClick_(board_);
}

}  // namespace kovrane
