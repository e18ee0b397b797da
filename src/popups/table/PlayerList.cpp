#include "popups/table/PlayerList.h"

#include <algorithm>

#include "popups/common/PageRow.h"
#include "popups/common/SelectableRow.h"
#include "ui/Builders.h"
#include "utils/Format.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr Size kBoardViewSize{207, 229};
constexpr Size kBoardListSize{224, 286};
constexpr Size kRoomViewSize{439, 198};

constexpr int kRowsPerPage = 10;
constexpr float kRowHeight = 42;
constexpr float kPageRowHeight = 48;
constexpr float kMargin = 8;
constexpr int kFontSize = 20;
constexpr Color3B kMoneyColor{255, 252, 3};
// The width of a row that each byte of a name may take; the money needs the rest.
constexpr float kWidthPerNameByte = 24;

}  // namespace

class PlayerList::Item : public SelectableRow {
public:
    Item(const OPlayerInList& player, float width, SelectedMoney selectedMoney)
        : selectedMoney_(selectedMoney) {
        setContentSize({width, kRowHeight});
        highlight_ = Utils::createSpriteWithSize(this, PathId::ListRowSelected, getContentSize(), {},
                                                 anchor::kBottomLeft);
        highlight_->setVisible(false);
        const std::string name =
            Utils::shortenName(player.name, static_cast<std::size_t>(width / kWidthPerNameByte));
        Utils::createLabel(this, name, RFonts::kRegular, color::kWhite, kFontSize, {kMargin, kRowHeight / 2},
                           anchor::kLeft);
        money_ = Utils::createLabel(this, Utils::formatMoney(player.money), RFonts::kRegular, kMoneyColor,
                                    kFontSize, {width - kMargin, kRowHeight / 2}, anchor::kRight);
    }

    void setMoneyVisible(bool visible) {
        money_->setVisible(visible || selectedMoney_ == SelectedMoney::Shown);
    }

    void setSelected(bool selected) override {
        SelectableRow::setSelected(selected);
        setMoneyVisible(!selected);
    }

    // Scrolling brings the selected row's money back.
    void releasePressed(bool inside) override {
        setMoneyVisible(true);
        SelectableRow::releasePressed(inside);
    }

private:
    void updateLook() override { highlight_->setVisible(isHighlighted()); }

    SelectedMoney selectedMoney_;
    RefPtr<engine::Node> highlight_;
    RefPtr<engine::Node> money_;
};

PlayerList::PlayerList(Size viewSize, SelectedMoney selectedMoney)
    : OList(viewSize), selectedMoney_(selectedMoney) {}

void PlayerList::setData(int page, std::vector<OPlayerInList> players) {
    players_ = std::move(players);
    showPage(page);
}

void PlayerList::showPage(int page) {
    const int count = static_cast<int>(players_.size());
    page = std::clamp(page, 0, std::max(count - 1, 0) / kRowsPerPage);
    const float width = getViewSize().width;

    clearRows();
    for (int index = page * kRowsPerPage; index < std::min(count, (page + 1) * kRowsPerPage); ++index) {
        addRow(make<Item>(players_[index], width, selectedMoney_), {this, &PlayerList::onRowClicked});
    }
    addRow(make<PageRow>(PageRow::Layout{.size = {width, kPageRowHeight}, .firstNumber = 1}, page,
                         PageRow::Request{this, &PlayerList::showPage}));
    stackRows();
}

void PlayerList::onRowClicked(ActionTouch* touch) {
    touch->getNode<Item>()->selectAlone();
}

PlayerInBoardList::PlayerInBoardList() : PlayerList(kBoardViewSize, SelectedMoney::Shown) {
    setContentSize(kBoardListSize);
}

PlayerInRoomList::PlayerInRoomList() : PlayerList(kRoomViewSize, SelectedMoney::Hidden) {
    setPosition(kDesignSize.center() - kRoomViewSize.center());
}

}  // namespace kovrane
