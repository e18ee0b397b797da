#pragma once

#include "core/PathId.h"
#include "engine/Sprite.h"
#include "popups/common/SelectableRow.h"

namespace kovrane {

// A row on a plate that lights up while the row is pressed or chosen, and fades when a drag comes back to it.
class PlateRow : public SelectableRow {
public:
    struct Look {
        Size size{721, 54};
        PathId plain = PathId::ListRow;
        PathId lit = PathId::ListRowSelected;
    };

    explicit PlateRow(const Look& look);

    void releasePressed(bool inside) override;

private:
    void updateLook() override;

    Look look_;
    RefPtr<engine::Sprite> plate_;
};

}  // namespace kovrane
