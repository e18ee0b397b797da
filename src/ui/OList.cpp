#include "ui/OList.h"

#include "ui/ScrollContent.h"

namespace kovrane {

using engine::Touch;

void OList::LayerListContent::dispatchTouchBegan(const Touch&) {
    for (OListItem* row : getRows()) row->setPressed(isBeganInside(*row));
}

void OList::LayerListContent::dispatchTouchMoved(const Touch& touch) {
    for (OListItem* row : getRows()) row->releasePressed(isTouchInside(*row, touch));
}

void OList::LayerListContent::onTouchLeft() {
    for (OListItem* row : getRows()) row->releasePressed(false);
}

// The click comes last, because its handler may select, remove or rebuild rows.
void OList::LayerListContent::dispatchTouchEnded(const Touch& touch) {
    const std::vector<OListItem*> rows = getRows();
    const OListItem* clicked = nullptr;
    for (const OListItem* row : rows) {
        const ActionTouch* action = ActionTouch::of(row);
        const bool isClickable = action && action->getHandlers().ended;
        if (isClickable && !isDragging() && isBeganInside(*row) && isTouchInside(*row, touch)) clicked = row;
    }
    for (OListItem* row : rows) {
        if (row != clicked) row->setPressed(false);
    }
    if (ActionTouch* action = ActionTouch::of(clicked)) action->touchEnded(touch);
}

OList::OList(Size viewSize, ScrollDirection direction) : content_(make<LayerListContent>()) {
    setContentSize(viewSize);
    scrollView_ = createScrollView(viewSize, direction, *content_);
    addChild(scrollView_);
}

void OList::addRow(OListItem* row, ActionTouch::Handler onClick) {
    if (onClick) ActionTouch::attach(row, {.ended = std::move(onClick)});
    content_->addChild(row);
}

void OList::stackRows() {
    stackScrollContent(*scrollView_, *content_);
    scrollToTop();
}

Size OList::setScrolledSize(Size size) {
    return resizeScrollContent(*scrollView_, *content_, size);
}

void OList::scrollToTop() {
    scrollView_->setContentOffset({0, getViewSize().height - content_->getContentSize().height});
}

}  // namespace kovrane
