#include "popups/common/PriceTable.h"

#include "ui/Builders.h"
#include "ui/OList.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr Vec2 kPlatePosition{406, 56};
constexpr Vec2 kViewPosition{408, 59};
constexpr Size kViewSize{314, 237};
constexpr float kRowHeight = 29;
constexpr Color3B kCaptionColor{241, 225, 222};
constexpr Color3B kMoneyColor{244, 196, 69};

}  // namespace

PriceTable::PriceTable(const std::vector<Row>& rows) {
    Utils::createSprite(this, PathId::PricePanel, kPlatePosition, anchor::kBottomLeft);
    OList* view = add<OList>(kViewSize);
    view->setPosition(kViewPosition);
    float y = view->setScrolledSize({kViewSize.width, kRowHeight * static_cast<float>(rows.size())}).height;
    view->scrollToTop();

    Node* table = view->getContent();
    for (const Row& row : rows) {
        y -= kRowHeight;
        Utils::createLabel(table, row.caption, RFonts::kRegular, kCaptionColor, 18, {20, y},
                           anchor::kBottomLeft);
        Utils::createLabel(table, Utils::formatMoneyWithUnit(row.money), RFonts::kRegular, kMoneyColor, 20,
                           {300, y - 1}, anchor::kBottomRight);
        Utils::createSprite(table, PathId::Divider, {182, y - 4}, anchor::kCenter);
    }
}

}  // namespace kovrane
