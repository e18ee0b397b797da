#pragma once

#include "core/Types.h"
#include "engine/EventDispatcher.h"

namespace kovrane {

// Makes a child of an OLayer, or a list row, react to touches. It lives in the node's user data.
//
//     ActionTouch::attach(card, {.ended = {this, &Hand::onCardTapped}});
class ActionTouch : public engine::Ref {
public:
    using Handler = Callback<ActionTouch*>;
    struct Handlers {
        Handler began;
        Handler moved;
        Handler ended;
    };

    ActionTouch(engine::Node* node, Handlers handlers) : node_(node), handlers_(std::move(handlers)) {}

    static ActionTouch* attach(engine::Node* node, Handlers handlers);
    // Null for a null node and for one that carries none.
    static ActionTouch* of(const engine::Node* node);

    // The node that carries this; null if it is not a T.
    template <class T = engine::Node>
    T* getNode() const {
        return dynamic_cast<T*>(node_.get());
    }
    // The touch as it was at the latest of the three calls below.
    const engine::Touch& getTouch() const { return touch_; }
    const Handlers& getHandlers() const { return handlers_; }

    void touchBegan(const engine::Touch& touch) { call(handlers_.began, touch); }
    void touchMoved(const engine::Touch& touch) { call(handlers_.moved, touch); }
    // The click: plays its sound first, if there is a handler.
    void touchEnded(const engine::Touch& touch);

private:
    void call(const Handler& handler, const engine::Touch& touch);

    WeakPtr<engine::Node> node_;
    Handlers handlers_;
    engine::Touch touch_;
};

}  // namespace kovrane
