#include "popups/table/ListPlayerToInvite.h"

#include "model/OBoard.h"
#include "model/OGame.h"
#include "popups/common/SelectableRow.h"
#include "popups/table/InvitationRequests.h"
#include "ui/Builders.h"
#include "utils/Format.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr Size kBoxSize{761, 378};
constexpr Size kViewSize{721, 291};
constexpr Vec2 kListPosition{20, 22};

constexpr Size kRowSize{kViewSize.width, 47};
constexpr PathId kRow{59};
constexpr PathId kPressedRow{60};
constexpr Vec2 kNamePosition{24, 23};
constexpr Vec2 kMoneyPosition{697, 23};
constexpr std::size_t kMaxNameBytes = 40;

}  // namespace

class ListPlayerToInvite::PlayerToInviteItem : public SelectableRow {
public:
    explicit PlayerToInviteItem(const OPlayerInListToInvite& player)
        : player_(player), plate_(Utils::createSprite(this, kRow, {}, anchor::kBottomLeft)) {
        setContentSize(kRowSize);
        Utils::createLabel(this, Utils::shortenName(player.name, kMaxNameBytes), RFonts::kRegular,
                           color::kWhite, TitledBox::kFontSize, kNamePosition, anchor::kLeft);
        Utils::createLabel(this, Utils::formatMoney(player.money), RFonts::kRegular, TitledBox::kMoneyColor,
                           TitledBox::kFontSize, kMoneyPosition, anchor::kRight);
    }

    const OPlayerInListToInvite& getPlayer() const { return player_; }

private:
    void updateLook() override { plate_->setTexture(ImageFile(isHighlighted() ? kPressedRow : kRow).load()); }

    OPlayerInListToInvite player_;
    RefPtr<engine::Sprite> plate_;
};

ListPlayerToInvite::ListPlayerToInvite() : OList(kViewSize) {}

void ListPlayerToInvite::setData(const std::vector<OPlayerInListToInvite>& players) {
    clearRows();
    for (const OPlayerInListToInvite& player : players) {
        addRow(make<PlayerToInviteItem>(player), {this, &ListPlayerToInvite::onRowClicked});
    }
    stackRows();
}

void ListPlayerToInvite::onRowClicked(ActionTouch* touch) {
    auto* row = touch->getNode<PlayerToInviteItem>();
    onInvite(row->getPlayer());
    removeClickedRow(*row);
}

void ListPlayerToInvite::onInvite(const OPlayerInListToInvite& player) {
    const OBoard* board = OGame::getInstance()->getBoard();
    if (board) sendInvitation(player.onlineState, player.name, board->type, *board);
}

void ListPlayerToInvite::removeClickedRow(OListItem& row) {
    row.removeFromParent();
    stackRows();
}

PlayersToInviteBox::PlayersToInviteBox(const std::vector<OPlayerInListToInvite>& players)
    : TitledBox(kBoxSize, "Choose whom to invite") {
    auto* list = add<ListPlayerToInvite>();
    list->setPosition(kListPosition);
    list->setData(players);
}

}  // namespace kovrane
