#include "games/pohker/XiBirdto.h"

#include <algorithm>

#include "games/betting/TurnBar.h"
#include "games/betting/TurnBoard.h"
#include "games/pohker/FiveCardResult.h"
#include "games/pohker/XiBirdtoCard.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
#include "ui/UIFont.h"

namespace kovrane {
namespace {

// These widgets are those of the betting table as they are.
using XiBirdtoBet = SeatBet;
using XiBirdtoBoardBet = PotBet;
using XiBirdtoSlider = BetSlider;
using XiBirdtoControl = TurnBar;

constexpr PathId kTableImage{627};
constexpr std::array<SeatLayout, 5> kSeats{{
    {.panel = {250, 94}, .buttons = {{.point = {400, 20}, .anchor = anchor::kBottom}}},
    {.panel = {710, 223}},
    {.panel = {510, 372}},
    {.panel = {228, 372}},
    {.panel = {25, 223}},
}};

constexpr RowLayout kOwnRow{.size = {337, 59}, .cardStep = 43, .hiddenStep = 43, .raiseHeight = 12};
constexpr RowLayout kRow{.size = {117, 59}, .cardStep = 18, .hiddenStep = 18, .raiseHeight = 10};
// The rows of the top seats end low enough for their winning cards, lifted, to keep clear of the table's
// stake.
constexpr std::array<RowPlace, 5> kRows{{
    {{343, 94}, kOwnRow},
    {{590, 230}, kRow},
    {{596, 364}, kRow},
    {{107, 364}, kRow},
    {{112, 230}, kRow},
}};
constexpr std::array<Vec2, 5> kBets{{{240, 173}, {602, 197}, {499, 316}, {216, 316}, {110, 197}}};
constexpr Vec2 kPot{356, 313};
// From the fourth card on, the hand reaches under the slider, which has no room beside it: the slider then
// lies above the hand, between the side seats' cards, and under the bets of the top seats.
constexpr TurnBarLayout kBar{.ready = {.readyButton = {354, 36}},
                             .foldButton = {260, 12},
                             .slider = {510, 62},
                             .sliderMove = SliderMove{.fromHandSize = 4, .position = {295, 181}}};

constexpr PathId kNoticeBox{71};
constexpr Rect kNoticeInsets{25, 13, 148, 10};
constexpr Vec2 kNoticeBoxPosition{468, 145};
constexpr Vec2 kNoticeLabelPosition{468, 181};
constexpr float kLeastNoticeTextWidth = 260;
constexpr float kNoticePadding = 30;
constexpr float kNoticeHeight = 56;
constexpr Color3B kNoticeColor{77, 55, 14};
constexpr int kNoticeFontSize = 18;

}  // namespace

XiBirdto::XiBirdto(TurnBoard& board) : FiveCardScene(board, kTableImage, kSeats) {
    addSeatPanels();
    addOwnerMark();
    addRows<XiBirdtoCard>(kRows);
    addBets<XiBirdtoBet>(kBets);
    addPot<XiBirdtoBoardBet>(kPot);
    addResults<XiBirdtoResult>(kRows);
    addSeatButtons();
    addControl<XiBirdtoControl>(board, board.rules().callSubCommand, kBar, make<XiBirdtoSlider>());
    bringOwnCardsForward();
}

void XiBirdto::showNotice(const std::string& text) {
    hideNotice();
    if (text.empty()) return;
    const float width =
        std::max(Utils::measureText(text, RFonts::kBold, kNoticeFontSize).width, kLeastNoticeTextWidth);
    notice_ = add<engine::Node>();
    Utils::createSprite9(notice_, kNoticeBox, kNoticeInsets, {width + kNoticePadding, kNoticeHeight},
                         kNoticeBoxPosition, anchor::kBottom);
    Utils::createLabel(notice_, text, RFonts::kBold, kNoticeColor, kNoticeFontSize, kNoticeLabelPosition,
                       anchor::kCenter);
}

void XiBirdto::hideNotice() {
    if (notice_) notice_->removeFromParent();
    notice_.reset();
}

void XiBirdto::clearGameView() {
    FiveCardScene::clearGameView();
    hideNotice();
}

}  // namespace kovrane
