#include "ui/OScrollView.h"

#include "ui/ScrollContent.h"

namespace kovrane {

OScrollView::OScrollView(Size viewSize, Direction direction)
    : content_(make<OLayer>(OLayer::Touches::PassOn)),
      scrollView_(createScrollView(viewSize, direction, *content_)) {}

void OScrollView::addNode(engine::Node* node) {
    content_->addChild(node);
    layoutChildren();
}

bool OScrollView::removeNode(engine::Node* node) {
    content_->removeChild(node);
    if (!node || node->getParent()) return false;
    layoutChildren();
    return true;
}

void OScrollView::layoutChildren() {
    if (content_->getChildrenCount() > 0) stackScrollContent(*scrollView_, *content_, margin_);
}

void OScrollView::setContentSize(Size size) {
    resizeScrollContent(*scrollView_, *content_, size);
}

}  // namespace kovrane
