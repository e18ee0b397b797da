#pragma once

#include <map>
#include <vector>

#include "popups/common/PopupFrame.h"
#include "popups/common/TabBar.h"
#include "popups/rankings/TopList.h"

namespace kovrane {

// The popup of the rankings, with a tab for the richest players and one for the most experienced.
class TopLayer : public PopupFrame {
public:
    TopLayer();

    // A kind without a tab is shown with neither tab selected.
    void showRanking(int kind, std::vector<OFrioend> players, int page);

private:
    struct Page {
        std::vector<OFrioend> players;
        int number = 0;
    };

    void createButtons();
    // Answers false when the server has sent no page of this kind yet.
    bool showStored(int kind);
    void onKind1Tab();
    void onKind2Tab();

    // The last page of each kind.
    std::map<int, Page> pages_;
    RefPtr<TopList> list_;
    RefPtr<TabBar> tabs_;
};

}  // namespace kovrane
