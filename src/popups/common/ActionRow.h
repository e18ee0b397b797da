#pragma once

#include "popups/common/PlateRow.h"

namespace kovrane {

// A row that shows a bar of buttons while it is the chosen one. A drag over the list closes the bar.
class ActionRow : public PlateRow {
public:
    using PlateRow::PlateRow;

    // Chooses this row and answers its new, empty bar, whose positions are the row's.
    engine::Node* openActionBar();

    void setSelected(bool selected) override;
    void releasePressed(bool inside) override;

protected:
    // Called with false when the bar opens and with true when it has closed.
    virtual void setCollapsed(bool /*collapsed*/) {}

private:
    void closeActionBar();

    RefPtr<engine::Node> actionBar_;
};

}  // namespace kovrane
