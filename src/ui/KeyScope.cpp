#include "ui/KeyScope.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/EditBox.h"
#include "engine/Input.h"
#include "ui/ButtonBase.h"

namespace kovrane {
namespace {

using engine::EditBox;
using engine::KeyCode;

// Boxes whose tops lie closer than this share a line.
constexpr float kSameLine = 8;

void collectBoxes(engine::Node& node, std::vector<EditBox*>& boxes) {
    if (!node.isVisible()) return;
    if (auto* box = dynamic_cast<EditBox*>(&node)) boxes.push_back(box);
    for (const auto& child : node.getChildren()) collectBoxes(*child, boxes);
}

// Top to bottom, and left to right along a line.
std::vector<EditBox*> boxesInReadingOrder(engine::Node& form) {
    std::vector<EditBox*> boxes;
    collectBoxes(form, boxes);
    const auto topLeft = [](const EditBox* box) {
        const Rect area = box->getNodeToWorldTransform().apply(Rect{{}, box->getContentSize()});
        return Vec2{area.getMinX(), area.getMaxY()};
    };
    std::ranges::stable_sort(boxes, [&](const EditBox* a, const EditBox* b) {
        const Vec2 first = topLeft(a);
        const Vec2 second = topLeft(b);
        if (std::abs(first.y - second.y) > kSameLine) return first.y > second.y;
        return first.x < second.x;
    });
    return boxes;
}

}  // namespace

KeyScope::KeyScope(engine::Node& owner, Reach reach) : owner_(owner), reach_([reach] { return reach; }) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key) { return onKeyPressed(key); };
    listener->onKeyReleased = [this](KeyCode key) { return onKeyReleased(key); };
    owner.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, &owner);
}

void KeyScope::setMainButton(ButtonBase* button) {
    main_ = button;
}

void KeyScope::setCancelButton(ButtonBase* button) {
    cancel_ = button;
}

bool KeyScope::cancel() {
    ButtonBase* button = cancel_.get();
    if (!button || !button->getParentVisible()) return false;
    button->click();
    return true;
}

void KeyScope::takeFocus() {
    engine::Input& input = *engine::Input::getInstance();
    if (!input.getFocus() || reach_() != Reach::Everything) return;
    for (auto* node = dynamic_cast<const engine::Node*>(input.getFocus()); node; node = node->getParent()) {
        if (node == &owner_) return;
    }
    input.setFocus(nullptr);
}

bool KeyScope::onKeyPressed(KeyCode key) {
    if (!isShown()) return false;
    bool used = false;
    if (key == KeyCode::Tab || key == KeyCode::BackTab) used = moveFocus(key == KeyCode::Tab);
    if (ButtonBase* button = main_.get(); key == KeyCode::Enter && button && button->getParentVisible()) {
        button->click();
        used = true;
    }
    return used || reach_() == Reach::Everything;
}

bool KeyScope::onKeyReleased(KeyCode key) {
    if (!isShown()) return false;
    const bool used = key == KeyCode::Escape && (onEscape_ ? onEscape_() : cancel());
    return used || reach_() == Reach::Everything;
}

bool KeyScope::moveFocus(bool forward) {
    std::vector<EditBox*> boxes = boxesInReadingOrder(owner_);
    std::erase_if(boxes, [](const EditBox* box) { return !box->isEnabled(); });
    if (boxes.empty()) return false;
    if (!forward) std::ranges::reverse(boxes);
    const auto editing = std::ranges::find_if(boxes, &EditBox::isEditing);
    const auto next = editing == boxes.end() || editing + 1 == boxes.end() ? boxes.begin() : editing + 1;
    (*next)->openKeyboard();
    return true;
}

bool KeyScope::isShown() const {
    return owner_.isRunning() && owner_.getParentVisible();
}

}  // namespace kovrane
