#include "popups/profile/ChangeAvatar.h"

#include "model/OPlayerInfo.h"
#include "popups/common/Avatar.h"
#include "popups/common/PopupFrame.h"
#include "ui/Builders.h"
#include "ui/Placement.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{42};
constexpr Size kViewSize{689, 327};
constexpr Vec2 kViewPosition{55, 49};

constexpr int kOfferedAvatars = 8;
constexpr int kColumns = 7;
constexpr float kCellPitch = 100;
constexpr Vec2 kGridMargin{5, 10};

}  // namespace

// One avatar on offer, tinted while it is touched.
class ChangeAvatar::AvatarItem : public OListItem {
public:
    explicit AvatarItem(double avatarId) : avatarId_(avatarId) {
        constexpr Size kSize{80, 80};
        constexpr float kDiameter = 78;
        setContentSize(kSize);
        // The offered photo shows nothing until it has arrived.
        avatar_ = add<Avatar>(avatarId, kDiameter, kSize.center(), Avatar::Waiting::ShowsNothing);
        applyScreenScale(*avatar_);
    }

    double getAvatarId() const { return avatarId_; }

    void setSelected(bool selected) override { avatar_->setColor(selected ? color::kYellow : color::kWhite); }
    void setPressed(bool pressed) override { setSelected(pressed); }
    void releasePressed(bool inside) override { setSelected(inside); }

private:
    double avatarId_;
    RefPtr<Avatar> avatar_;
};

ChangeAvatar::ChangeAvatar() : OList(kViewSize) {
    setContentSize(kDesignSize);
    getScrollView()->setPosition(kViewPosition);
    buildWindow();
    buildCells();
}

// The window lies under the list, and keeps the touches from the page below.
void ChangeAvatar::buildWindow() {
    auto* window = make<PopupFrame>(kBackground, Vec2{});
    addChild(window, -1);
    Utils::createButton(window, PathId::CloseButton, kClosePosition, {this, &ChangeAvatar::close});
}

void ChangeAvatar::buildCells() {
    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    const bool hasPhoto = user.networkId == kPartnerNetwork;
    const int topRow = hasPhoto ? 5 : 4;
    setScrolledSize({kViewSize.width, (topRow + 1) * kCellPitch + 2 * kGridMargin.y});
    scrollToTop();
    for (int id = 0; id < kOfferedAvatars; ++id) addCell(id, id % kColumns, topRow - id / kColumns);
    // The name of a partner network's account is the number of its photo.
    if (hasPhoto) addCell(Utils::stringToDouble(user.userName), 0, 0);
}

void ChangeAvatar::addCell(double avatarId, int column, int row) {
    auto* cell = make<AvatarItem>(avatarId);
    cell->setPosition(kGridMargin + Vec2{column * kCellPitch, row * kCellPitch});
    addRow(cell, {this, &ChangeAvatar::selectAvatar});
}

void ChangeAvatar::selectAvatar(ActionTouch* touch) {
    const auto* cell = touch->getNode<AvatarItem>();
    if (!cell) return;
    OPlayerInfo& user = *OPlayerInfo::getInstance();
    user.avatarId = cell->getAvatarId();
    user.requestChangeAvatar(user.avatarId);
    close();
}

}  // namespace kovrane
