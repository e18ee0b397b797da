#pragma once

#include "core/Types.h"
#include "engine/ScrollView.h"

// How lists and scroll views arrange the one content layer that they scroll.
namespace kovrane {

// Makes a view that scrolls the content, which starts as large as the view.
engine::ScrollView* createScrollView(Size viewSize, engine::ScrollView::Direction direction,
                                     engine::Node& content);

// Gives the content and the view's container this size, or the view's where that is larger.
Size resizeScrollContent(engine::ScrollView& view, engine::Node& content, Size size);

// Lines the content's children up along the view's direction, from the top or the left, and fits the content
// to them. The margin is left free at both ends.
void stackScrollContent(engine::ScrollView& view, engine::Node& content, float margin = 0);

}  // namespace kovrane
