#include "popups/common/SelectableRow.h"

namespace kovrane {

void SelectableRow::setSelected(bool selected) {
    selected_ = pressed_ = highlighted_ = selected;
    updateLook();
}

void SelectableRow::setPressed(bool pressed) {
    if (ignoresTouches() || (pressed == pressed_ && pressed == highlighted_)) return;
    pressed_ = highlighted_ = pressed;
    updateLook();
}

void SelectableRow::releasePressed(bool inside) {
    if (ignoresTouches() || inside == highlighted_) return;
    highlighted_ = inside;
    updateLook();
}

void SelectableRow::selectAlone() {
    if (const auto* list = dynamic_cast<OList::LayerListContent*>(getParent())) {
        for (OListItem* row : list->getRows()) {
            if (row != this) row->setSelected(false);
        }
    }
    setSelected(true);
}

}  // namespace kovrane
