#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "ui/ImageFile.h"
#include "ui/StateButtons.h"

namespace kovrane {

// A popup's tab buttons, of which one at most looks selected. Left at the popup's origin, its positions are
// the popup's. A click only calls back: the popup selects the tab when it shows the page, which may be only
// after the server has answered.
class TabBar : public engine::Node {
public:
    OImageButton* addTab(int id, const ImageFile& normal, const ImageFile& selected, Vec2 position,
                         ClickCallback onClick);

    // An id without a tab leaves none selected.
    void select(int id);
    bool isSelected(int id) const { return selected_ == id; }

private:
    std::vector<std::pair<int, RefPtr<OImageButton>>> tabs_;
    std::optional<int> selected_;
};

}  // namespace kovrane
