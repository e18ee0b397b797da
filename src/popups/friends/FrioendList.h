#pragma once

#include <memory>
#include <string>
#include <vector>

#include "popups/common/ActionRow.h"
#include "popups/common/PagedList.h"
#include "popups/friends/FriendActions.h"

namespace kovrane {

// One page of a player's friends or of a search. A click on a player offers what can be done with them.
class FrioendList : public PagedList {
public:
    enum class Kind { SearchResult, Friends };

    struct Page {
        Kind kind = Kind::Friends;
        // Whose friends the popup shows.
        int userId = 0;
        // That player's name, or the searched text.
        std::string name;
        int number = 0;
        std::vector<OFrioend> players;
    };

    // A player's avatar, name, money and level, and whether they are online.
    class FrioendItem : public ActionRow {
    public:
        explicit FrioendItem(OFrioend player);

        const OFrioend& getPlayer() const { return player_; }

    private:
        // The buttons take the status icon's place.
        void setCollapsed(bool collapsed) override { status_->setVisible(collapsed); }

        OFrioend player_;
        RefPtr<engine::Sprite> status_;
    };
    using PageItem = PageRow;

    FrioendList();

    // Null empties the list. The page is shared so that a removed friend is also gone when it is shown again.
    void setData(std::shared_ptr<Page> page);

private:
    void requestPage(int number);
    void onRowClicked(ActionTouch* touch);
    void layoutActions(FrioendItem& row);
    void perform(FriendAction action, const OFrioend& player);
    void confirmRemoval(const OFrioend& player);
    void removeRow(int userId);

    std::shared_ptr<Page> page_;
};

}  // namespace kovrane
