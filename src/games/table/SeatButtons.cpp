#include "games/table/SeatButtons.h"

#include "model/PlayerCac.h"
#include "ui/ButtonBuilders.h"
#include "ui/ButtonSeat.h"

namespace kovrane {
namespace {

constexpr PathId kInviteButton{198};

Vec2 cornerOf(Size button, const SeatLayout& seat) {
    const auto [point, anchor] = seat.buttons.value_or(
        SeatLayout::ButtonPlace{seat.panel + PlayerCac::kSize.center(), anchor::kCenter});
    return point - Vec2{button.width * anchor.x, button.height * anchor.y};
}

}  // namespace

SeatButtons::SeatButtons(const TableLayout& layout, Callback<int> onSit, Callback<> onInvite)
    : inviteTrim_(layout.inviteTrim) {
    for (const SeatLayout& seat : layout.seats) {
        // Only a viewer sees these, and a viewer has seat 1 at position 0.
        const int seatNumber = static_cast<int>(sitButtons_.size()) + 1;
        ButtonSeat* sit = ButtonSeat::create();
        const Vec2 corner = cornerOf(sit->getContentSize(), seat);
        sitButtons_.push_back(
            Utils::addButton(this, sit, corner, [onSit, seatNumber] { onSit(seatNumber); }));

        OScalButon* invite = Utils::createButton(this, kInviteButton, corner, [onInvite] { onInvite(); });
        if (layout.centresInviteButtons)
            invite->setPositionX(sit->getBoundingBox().center().x - invite->getContentSize().width / 2);
        inviteButtons_.push_back(invite);
    }
}

void SeatButtons::refresh(const std::vector<bool>& taken, int seatCount, bool userSits) {
    const auto offered = offeredViews(taken, seatCount, userSits ? inviteTrim_ : TrimOrder::SidesFirst);
    for (std::size_t position = 0; position < offered.size(); ++position) {
        sitButtons_[position]->setVisible(offered[position] && !userSits);
        inviteButtons_[position]->setVisible(offered[position] && userSits);
    }
}

}  // namespace kovrane
