#include "popups/settings/Settings.h"

#include "model/OPlayerInfo.h"
#include "popups/settings/SettingCommon.h"
#include "popups/settings/SettingInvite.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Size kSize{540, 382};
constexpr Vec2 kPagePosition{26, 24};

constexpr PathId kTab{105};
constexpr PathId kSelectedTab{106};
constexpr Vec2 kCommonTabPosition{112, 272};
constexpr Vec2 kInviteTabPosition{274, 272};

}  // namespace

Settings::Settings() : TitledBox(kSize, "Settings"), tabs_(add<TabBar>()) {
    setOnClose({this, &Settings::closeAndSave});
    addTab(kCommon, "General", kCommonTabPosition);
    addTab(kInvite, "Invitations", kInviteTabPosition);
    showTab(kCommon);
}

void Settings::addTab(Tab tab, const std::string& caption, Vec2 position) {
    OImageButton* button =
        tabs_->addTab(tab, kTab, kSelectedTab, position, {this, [this, tab] { showTab(tab); }});
    Utils::createLabel(button, caption, RFonts::kBold, color::kWhite, kFontSize,
                       button->getContentSize().center(), anchor::kCenter);
}

void Settings::showTab(Tab tab) {
    tabs_->select(tab);
    RefPtr<engine::Node>& page = pages_[tab];
    if (!page && tab == kCommon) page = make<SettingCommon>(Callback<>{this, &Settings::closeAndSave});
    if (!page && tab == kInvite) page = make<SettingInvite>();
    page->setPosition(kPagePosition);
    setContent(page);
}

void Settings::closeAndSave() {
    closePopup();
    OPlayerInfo::getInstance()->requestSaveSettings();
}

}  // namespace kovrane
