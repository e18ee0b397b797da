#include "engine/EventDispatcher.h"

#include <utility>

#include "engine/Guard.h"

namespace engine {

EventDispatcher* EventDispatcher::getInstance() {
    static EventDispatcher instance;
    return &instance;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    listener->node_ = node;
    node->listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    const RefPtr<EventListener> keepAlive = listener;
    Node* node = listener ? listener->node_.get() : nullptr;
    if (!node) return;
    listener->node_.reset();
    node->listeners_.eraseIf([listener](const EventListener* each) { return each == listener; });
}

template <class Listener>
void EventDispatcher::collect(const Node& node, Vector<Listener>& frontToBack) {
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->zOrder_ >= 0; ++child) collect(**child, frontToBack);
    for (EventListener* listener : node.listeners_) {
        if (auto* wanted = dynamic_cast<Listener*>(listener)) frontToBack.emplace_back(wanted);
    }
    for (; child != node.children_.rend(); ++child) collect(**child, frontToBack);
}

void EventDispatcher::deliver(const EventListener& listener, const std::function<void()>& call) {
    const RefPtr<Node> node = listener.node_.lock();
    if (node && node->isRunning()) guarded(call);
}

void EventDispatcher::dispatchTouchBegan(Node& root, Vec2 location) {
    touch_ = Touch(location);
    claimers_.clear();
    Vector<EventListenerTouchOneByOne> listeners;
    collect(root, listeners);
    for (EventListenerTouchOneByOne* listener : listeners) {
        bool claimed = false;
        if (listener->onTouchBegan) deliver(*listener, [&] { claimed = listener->onTouchBegan(touch_); });
        if (!claimed) continue;
        claimers_.emplace_back(listener);
        if (listener->isSwallowTouches()) break;
    }
}

void EventDispatcher::dispatchTouchMoved(Vec2 location) {
    touch_.moveTo(location);
    for (EventListenerTouchOneByOne* listener : Vector<EventListenerTouchOneByOne>(claimers_)) {
        if (listener->onTouchMoved) deliver(*listener, [&] { listener->onTouchMoved(touch_); });
    }
}

void EventDispatcher::dispatchTouchEnded(Vec2 location) {
    touch_.moveTo(location);
    for (EventListenerTouchOneByOne* listener : std::exchange(claimers_, {})) {
        if (listener->onTouchEnded) deliver(*listener, [&] { listener->onTouchEnded(touch_); });
    }
}

void EventDispatcher::dispatchKeyPressed(Node& root, KeyCode key) {
    dispatchKey(root, key, &EventListenerKeyboard::onKeyPressed);
}

void EventDispatcher::dispatchKeyReleased(Node& root, KeyCode key) {
    dispatchKey(root, key, &EventListenerKeyboard::onKeyReleased);
}

void EventDispatcher::dispatchMouseScroll(Node& root, Vec2 location, Vec2 notches) {
    Vector<EventListenerMouse> listeners;
    collect(root, listeners);
    for (EventListenerMouse* listener : listeners) {
        bool used = false;
        if (listener->onMouseScroll)
            deliver(*listener, [&] { used = listener->onMouseScroll(location, notches); });
        if (used) return;
    }
}

void EventDispatcher::dispatchKey(Node& root, KeyCode key,
                                  std::function<bool(KeyCode)> EventListenerKeyboard::*handler) {
    Vector<EventListenerKeyboard> listeners;
    collect(root, listeners);
    for (EventListenerKeyboard* listener : listeners) {
        const auto& handle = listener->*handler;
        bool used = false;
        if (handle) deliver(*listener, [&] { used = handle(key); });
        if (used) return;
    }
}

}  // namespace engine
