#pragma once

#include <array>

#include "popups/common/TabBar.h"
#include "popups/common/TitledBox.h"

namespace kovrane {

// The user's settings, on two pages. A change holds at once, and closing the popup has the server save it.
class Settings : public TitledBox {
public:
    Settings();

private:
    enum Tab { kCommon, kInvite };

    void addTab(Tab tab, const std::string& caption, Vec2 position);
    void showTab(Tab tab);
    void closeAndSave();

    RefPtr<TabBar> tabs_;
    // By tab; each is made when it is first shown.
    std::array<RefPtr<engine::Node>, 2> pages_;
};

}  // namespace kovrane
