#include "popups/notifications/NewsPanels.h"

#include "core/ExternalLinks.h"
#include "core/RText.h"
#include "model/OPlayerInfo.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr TextId kHeader{167};
constexpr Color3B kHeaderColor{250, 250, 250};
constexpr float kHeaderY = 132;

constexpr int kMaxRows = 2;
constexpr Size kRowSize{470, 42};
constexpr float kFirstRowY = 70;
constexpr Color3B kLineColor{169, 221, 255};
constexpr int kLineSize = RFonts::kSize - 2;

}  // namespace

void NewsPanel::clear(float headerX) {
    removeAllChildren();
    rows_ = 0;
    Utils::createLabel(this, getText(kHeader), RFonts::kRegular, kHeaderColor, RFonts::kSize - 4,
                       {headerX, kHeaderY}, anchor::kLeft);
}

engine::Node* NewsPanel::addRow() {
    if (rows_ == kMaxRows) return nullptr;
    auto* row = add<engine::Node>();
    row->setContentSize(kRowSize);
    row->setPosition({0, kFirstRowY - kRowSize.height * static_cast<float>(rows_++)});
    return row;
}

void EventList::reload() {
    constexpr int kFeatured = 1;
    constexpr float kHeaderX = 44;
    constexpr PathId kIcon{273};
    constexpr Vec2 kIconPosition{12, 7}, kTitlePosition{44, 6};
    clear(kHeaderX);
    for (const OEvent& event : Ongvit::getInstance()->events) {
        if (event.kind != kFeatured) continue;
        engine::Node* row = addRow();
        if (!row) return;
        Utils::createSprite(row, kIcon, kIconPosition, anchor::kBottomLeft);
        const Caption title{.text = event.title.empty() ? getText(TextId::Space) : event.title,
                            .color = kLineColor,
                            .size = kLineSize};
        Utils::createTextButton(row, title, color::kYellow, kTitlePosition,
                                [link = event.link] { openExternalUrl(link); });
    }
}

void PlayerNotification::reload() {
    constexpr float kHeaderX = 42;
    constexpr Vec2 kLinePosition{50, 14};
    clear(kHeaderX);
    for (const auto& notification : OPlayerInfo::getInstance()->notifications) {
        if (notification->isRead) continue;
        engine::Node* row = addRow();
        if (!row) return;
        Utils::createLabel(row, notification->describe(), RFonts::kRegular, kLineColor, kLineSize,
                           kLinePosition, anchor::kLeft);
    }
}

}  // namespace kovrane
