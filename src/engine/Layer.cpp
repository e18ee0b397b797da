#include "engine/Layer.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = make<Layer>();
    layer->setContentSize(kDesignSize);
    return layer;
}

void Layer::listenForTouches(Touches mode) {
    if (!touchListener_) {
        touchListener_ = EventListenerTouchOneByOne::create();
        touchListener_->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
        touchListener_->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
        touchListener_->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    }
    touchListener_->setSwallowTouches(mode == Touches::Swallow);
}

void Layer::listenForWheel() {
    if (wheelListener_) return;
    wheelListener_ = EventListenerMouse::create();
    wheelListener_->onMouseScroll = [this](Vec2 location, Vec2 notches) {
        return onMouseScroll(location, notches);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheelListener_, this);
}

}  // namespace engine
