#include "popups/friends/FrioendLayer.h"

#include "model/MessageBox.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{3};
constexpr Vec2 kCloseButtonPosition{746, 390};

constexpr PathId kTab{105};
constexpr PathId kSelectedTab{106};
constexpr PathId kFriendsCaption{271};
constexpr PathId kSearchCaption{272};
constexpr Vec2 kTabsPosition{246, 363};

constexpr int kSearchField = 0;
constexpr Rect kSearchFrame{288, 25, 252, 30};
constexpr Color3B kSearchColor{208, 133, 45};
constexpr TextId kSearchByName{381};
constexpr PathId kClearButton{108};
constexpr Vec2 kClearPosition{548, 19};
constexpr std::size_t kMinSearchBytes = 3;
constexpr TextId kSearchTooShort{404};

}  // namespace

FrioendLayer::FrioendLayer() : PopupFrame(kBackground) {
    list_ = add<FrioendList>();
    createButtons();
}

void FrioendLayer::createButtons() {
    addCloseButton(Closing::SlideOut, kCloseButtonPosition);

    tabs_ = add<TabBar>();
    const auto* first =
        addTab(Kind::Friends, kFriendsCaption, kTabsPosition, {this, &FrioendLayer::onFriendsTab});
    addTab(Kind::SearchResult, kSearchCaption, kTabsPosition + Vec2{first->getContentSize().width, 0},
           {this, &FrioendLayer::onSearchTab});

    searchField_ = Utils::createPlainEditBox(this, {.placeholder = getText(kSearchByName),
                                                    .color = kSearchColor,
                                                    .placeholderColor = kSearchColor,
                                                    .size = kSearchFrame.size,
                                                    .position = kSearchFrame.origin,
                                                    .target = this,
                                                    .tag = kSearchField});
    Utils::createButton(this, kClearButton, kClearPosition, {this, &FrioendLayer::onClearSearch});
}

OImageButton* FrioendLayer::addTab(Kind kind, PathId caption, Vec2 position, ClickCallback onClick) {
    OImageButton* tab =
        tabs_->addTab(static_cast<int>(kind), kTab, kSelectedTab, position, std::move(onClick));
    Utils::createSprite(this, caption, position + tab->getContentSize().center(), anchor::kCenter);
    return tab;
}

void FrioendLayer::setPlayer(int userId, std::string userName) {
    userId_ = userId;
    userName_ = std::move(userName);
}

void FrioendLayer::showFriendList(std::vector<OFrioend> friends, int page) {
    friends_ = std::make_shared<Page>(Page{Kind::Friends, userId_, userName_, page, std::move(friends)});
    showPage(Kind::Friends, friends_);
}

void FrioendLayer::showSearchResult(std::string searchedText, std::vector<OFrioend> players, int page) {
    found_ = std::make_shared<Page>(
        Page{Kind::SearchResult, userId_, std::move(searchedText), page, std::move(players)});
    showPage(Kind::SearchResult, found_);
}

void FrioendLayer::showPage(Kind kind, const std::shared_ptr<Page>& page) {
    tabs_->select(static_cast<int>(kind));
    list_->setData(page);
}

void FrioendLayer::onFriendsTab() {
    if (friends_) return showPage(Kind::Friends, friends_);
    Ongvit::getInstance()->getFriendList(userId_, userName_, 0);
}

void FrioendLayer::onSearchTab() {
    showPage(Kind::SearchResult, found_);
}

void FrioendLayer::onText(int field, const std::string& text) {
    if (field != kSearchField) return;
    searchField_->setText(text);
    if (text.empty()) return;
    if (text.size() < kMinSearchBytes) return showMessageBox(kSearchTooShort);
    Ongvit::getInstance()->searchPlayer(text, 0);
}

void FrioendLayer::onClearSearch() {
    searchField_->setText("");
}

}  // namespace kovrane
