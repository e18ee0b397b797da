#include "popups/common/ActionRow.h"

#include <utility>

namespace kovrane {

engine::Node* ActionRow::openActionBar() {
    closeActionBar();
    selectAlone();
    actionBar_ = make<engine::Node>();
    addChild(actionBar_, 1);
    setCollapsed(false);
    return actionBar_;
}

void ActionRow::setSelected(bool selected) {
    if (!selected) closeActionBar();
    PlateRow::setSelected(selected);
}

void ActionRow::releasePressed(bool inside) {
    closeActionBar();
    PlateRow::releasePressed(inside);
}

void ActionRow::closeActionBar() {
    if (!actionBar_) return;
    std::exchange(actionBar_, nullptr)->removeFromParent();
    setCollapsed(true);
}

}  // namespace kovrane
