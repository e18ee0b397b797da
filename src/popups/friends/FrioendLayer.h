#pragma once

#include <memory>
#include <string>
#include <vector>

#include "popups/common/PopupFrame.h"
#include "popups/common/TabBar.h"
#include "popups/friends/FrioendList.h"

namespace kovrane {

// The popup with one player's friends on one tab and the search for players on the other.
class FrioendLayer : public PopupFrame {
public:
    FrioendLayer();

    void setPlayer(int userId, std::string userName);
    int getUserId() const { return userId_; }

    void showFriendList(std::vector<OFrioend> friends, int page);
    void showSearchResult(std::string searchedText, std::vector<OFrioend> players, int page);

    void onText(int field, const std::string& text) override;

private:
    using Kind = FrioendList::Kind;
    using Page = FrioendList::Page;

    void createButtons();
    OImageButton* addTab(Kind kind, PathId caption, Vec2 position, ClickCallback onClick);
    void showPage(Kind kind, const std::shared_ptr<Page>& page);
    void onFriendsTab();
    void onSearchTab();
    void onClearSearch();

    int userId_ = 0;
    std::string userName_;
    // What each tab showed last; null until the server has sent it a page.
    std::shared_ptr<Page> friends_;
    std::shared_ptr<Page> found_;
    RefPtr<FrioendList> list_;
    RefPtr<TabBar> tabs_;
    RefPtr<engine::EditBox> searchField_;
};

}  // namespace kovrane
