#pragma once

#include "popups/common/PopupFrame.h"
#include "popups/profile/Detail.h"

namespace kovrane {

// The frame around a player's profile, be it the user's or somebody else's.
class PlayerDetail : public PopupFrame {
public:
    PlayerDetail();

    void setPlayer(int userId) { userId_ = userId; }
    // The page is built once, for the first record.
    void showDetail(const PlayerProfile& record);
    // Shows the page again or, without one, asks the server for the player's details.
    void refreshContent();
    // Null until there is a record to show.
    Detail* getPage() const { return page_; }

private:
    int userId_ = 0;
    RefPtr<Detail> page_;
};

}  // namespace kovrane
