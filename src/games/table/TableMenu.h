#pragma once

#include "ui/ButtonBase.h"

namespace kovrane {

// The menu under the button in the top-right corner of a table: standing up, and the user's settings. Any
// click on it closes it.
class TableMenu : public LayerOption {
public:
    TableMenu(bool userSits, bool hasSettingsEntry, ClickCallback onStandUp);

private:
    void onMenuSettingsClicked();
};

}  // namespace kovrane
