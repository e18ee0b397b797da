#pragma once

#include "engine/ScrollView.h"
#include "ui/OLayer.h"

namespace kovrane {

// Fills a scroll view with a row or a column of nodes. It is not a node itself: add `getScrollView()` to the
// scene, and keep this object for as long as the nodes change.
class OScrollView : public engine::Ref {
public:
    using Direction = engine::ScrollView::Direction;

    OScrollView(Size viewSize, Direction direction);
    static OScrollView* create(Size viewSize, Direction direction) {
        return make<OScrollView>(viewSize, direction);
    }

    engine::ScrollView* getScrollView() const { return scrollView_; }

    void addNode(engine::Node* node);
    // Answers false for a node that has another parent.
    bool removeNode(engine::Node* node);
    void layoutChildren();
    // The room left free before the first node and after the last.
    void setMargin(float margin) { margin_ = margin; }

    // Never smaller than the view.
    void setContentSize(Size size);
    void setContentOffset(Vec2 offset) { scrollView_->setContentOffset(offset); }
    void setPosition(Vec2 position) { scrollView_->setPosition(position); }

private:
    RefPtr<OLayer> content_;
    RefPtr<engine::ScrollView> scrollView_;
    float margin_ = 0;
};

}  // namespace kovrane
