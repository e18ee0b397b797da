#include "ui/ScrollContent.h"

#include <algorithm>

namespace kovrane {

using Direction = engine::ScrollView::Direction;

engine::ScrollView* createScrollView(Size viewSize, Direction direction, engine::Node& content) {
    engine::ScrollView* view = engine::ScrollView::create(viewSize);
    view->setDirection(direction);
    view->addChild(&content);
    resizeScrollContent(*view, content, viewSize);
    return view;
}

Size resizeScrollContent(engine::ScrollView& view, engine::Node& content, Size size) {
    const Size least = view.getViewSize();
    size = {std::max(size.width, least.width), std::max(size.height, least.height)};
    content.setContentSize(size);
    view.setContentSize(size);
    return size;
}

void stackScrollContent(engine::ScrollView& view, engine::Node& content, float margin) {
    const bool isRow = view.getDirection() != Direction::Vertical;
    const bool isColumn = view.getDirection() != Direction::Horizontal;
    Size total{2 * margin, 2 * margin};
    for (const engine::Node* child : content.getChildren()) {
        total.width += child->getContentSize().width;
        total.height += child->getContentSize().height;
    }
    Size size = content.getContentSize();
    size = resizeScrollContent(view, content,
                               {isRow ? total.width : size.width, isColumn ? total.height : size.height});

    Vec2 pen{margin, size.height - margin};
    for (engine::Node* child : content.getChildren()) {
        pen.y -= child->getContentSize().height;
        child->setPosition(isColumn ? Vec2{0, pen.y} : Vec2{pen.x, 0});
        pen.x += child->getContentSize().width;
    }
}

}  // namespace kovrane
