#include "ui/ActionTouch.h"

#include "core/RSound.h"

namespace kovrane {

ActionTouch* ActionTouch::attach(engine::Node* node, Handlers handlers) {
    const RefPtr<ActionTouch> action = make<ActionTouch>(node, std::move(handlers));
    node->setUserData(action);
    return action;
}

ActionTouch* ActionTouch::of(const engine::Node* node) {
    const auto* action = node ? node->getUserData<RefPtr<ActionTouch>>() : nullptr;
    return action ? action->get() : nullptr;
}

void ActionTouch::touchEnded(const engine::Touch& touch) {
    if (handlers_.ended) playEffect(PathId::ClickSound);
    call(handlers_.ended, touch);
}

void ActionTouch::call(const Handler& handler, const engine::Touch& touch) {
    // The handler may let go of the node, or give it another ActionTouch.
    const RefPtr<ActionTouch> keepAlive = this;
    const RefPtr<engine::Node> keepNodeAlive = node_.lock();
    touch_ = touch;
    handler(this);
}

}  // namespace kovrane
