#include "games/xocdinosaurdia/TaiNoXiu.h"

#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/Placement.h"
#include "utils/Reversed.h"

namespace kovrane {
namespace {

constexpr Size kPopupSize{520, 330};
constexpr Rect kNoticeBox{30, 28, 460, 180};
constexpr Rect kWellInsets{12, 12, 252, 16};
constexpr float kWellMargin = 8;
constexpr int kNoticeFontSize = 18;
constexpr float kNoticeGap = 6;

}  // namespace

TaiNoXiu::TaiNoXiu() : UnavailableBox("Dice", kPopupSize) {
    const Size wellSize{kNoticeBox.size.width + 2 * kWellMargin, kNoticeBox.size.height + 2 * kWellMargin};
    Utils::createSprite9(this, PathId::BoxField, kWellInsets, wellSize,
                         kNoticeBox.origin + kNoticeBox.size.center(), anchor::kCenter);
    noticeList_ = add<OList>(kNoticeBox.size);
    noticeList_->setPosition(kNoticeBox.origin);
}

void TaiNoXiu::showIn(engine::Node& parent) {
    removeFromParent();
    showCentered(&parent, this, 0);
    showNoticeLines();
}

void TaiNoXiu::onEnter() {
    UnavailableBox::onEnter();
    scheduleUpdate();
}

void TaiNoXiu::update(float) {
    if (shownLines_ != Ongvit::getInstance()->noticeLines) showNoticeLines();
}

// The newest line comes first, where it is seen without scrolling.
void TaiNoXiu::showNoticeLines() {
    shownLines_ = Ongvit::getInstance()->noticeLines;
    noticeList_->clearRows();
    for (const std::string& line : Utils::reversed(shownLines_)) {
        auto* row = make<OListItem>();
        const engine::Label* label = Utils::createLabelInBox(
            row, line, RFonts::kRegular, kNoticeFontSize, engine::TextHAlignment::Left, {0, kNoticeGap},
            anchor::kBottomLeft, {kNoticeBox.size.width, 0}, kTitleColor);
        row->setContentSize({kNoticeBox.size.width, label->getContentSize().height + kNoticeGap});
        noticeList_->addRow(row);
    }
    noticeList_->stackRows();
}

}  // namespace kovrane
