#include "games/sam/binh/Binh.h"

#include "games/sam/binh/BinhBoard.h"
#include "games/sam/binh/BinhControl.h"
#include "games/sam/binh/BinhResult.h"
#include "model/GameRegistry.h"

namespace kovrane {
namespace {

using ButtonPlace = SeatLayout::ButtonPlace;

constexpr std::array<SeatLayout, 4> kSeats{{
    {.panel = {25, 50}, .buttons = ButtonPlace{{400, 48}, anchor::kBottom}},
    {.panel = {706, 234}, .buttons = ButtonPlace{{768, 216}, anchor::kBottomRight}},
    {.panel = {408, 390}, .buttons = ButtonPlace{{400, 376}, anchor::kBottom}},
    {.panel = {25, 234}, .buttons = ButtonPlace{{32, 216}, anchor::kBottomLeft}},
}};

constexpr PathId kTableImage{618};
constexpr TableLayout kLayout{.tableImage = kTableImage, .seats = kSeats, .dealOrigin = {378, 211}};

constexpr Vec2 kSubmitButton{503, 10};

}  // namespace

Binh::Binh(BinhBoard& board) : TableScene(board, kLayout), handViews_(addPerSeat<BinhCard>()) {
    addSeatPanels();
    addOwnerMark();
    addResults<BinhResult>();
    addSeatButtons();
    BinhControl* bar = addControl<BinhControl>(board, kSubmitButton);
    arrangeTimer_ = add<BinhTimer>(board, Callback<>{bar, &BinhControl::submitSpecial});
}

void Binh::clearGameView() {
    for (BinhCard* view : handViews_) view->clear();
}

void registerBinh() {
    GameRegistry::getInstance()->add<BinhBoard, Binh>(GameType::Binh);
}

}  // namespace kovrane
