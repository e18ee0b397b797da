#include "engine/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/EventDispatcher.h"
#include "engine/Guard.h"
#include "engine/LayerColor.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr float kPadding = 7;
constexpr float kStrokeWidth = 1.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kMask = "•";
// The most that a placeholder may have of the typed text's brightness.
constexpr float kPlaceholderBrightness = 0.55f;

float brightnessOf(Color3B color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

Color3B dimmedBelow(Color3B color, Color3B brighter) {
    const float limit = kPlaceholderBrightness * brightnessOf(brighter);
    const float own = brightnessOf(color);
    if (own <= limit) return color;
    const auto scaled = [gain = limit / own](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(channel * gain));
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b)};
}

Label* addLine(Node& parent, Color3B color) {
    Label* label = parent.add<Label>("", "", 0);
    label->setAnchorPoint(anchor::kLeft);
    label->setColor(color);
    return label;
}

}  // namespace

// The part of the box that the text scrolls behind.
class EditBox::Viewport final : public Node {
public:
    void visit(Canvas& canvas, const AffineTransform& parentToWorld) override {
        canvas.pushClip(parentToWorld.apply(getBoundingBox()));
        Node::visit(canvas, parentToWorld);
        canvas.popClip();
    }
};

EditBox::EditBox(Size size, Scale9Sprite* normal, Scale9Sprite* pressed)
    : normal_(normal ? normal : Scale9Sprite::create()), pressed_(pressed ? RefPtr(pressed) : normal_) {
    setAnchorPoint(anchor::kCenter);
    for (Scale9Sprite* background : {normal_, pressed_}) {
        background->setAnchorPoint(anchor::kBottomLeft);
        if (background->getParent() != this) addChild(background);
    }
    viewport_ = add<Viewport>();
    label_ = addLine(*viewport_, color::kWhite);
    placeholder_ = addLine(*viewport_, placeholderColor_);
    shadePlaceholder();
    caret_ = viewport_->add<LayerColor>(Color4B{255, 255, 255, 255});
    underline_ = viewport_->add<LayerColor>(Color4B{255, 255, 255, 255});
    setContentSize(size);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const Touch& touch) { return beginEditingAt(touch.getLocation()); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

EditBox* EditBox::create(Size size, Scale9Sprite* normal, Scale9Sprite* pressed) {
    return make<EditBox>(size, normal, pressed);
}

void EditBox::setText(std::string text) {
    text_ = std::move(text);
    composition_.clear();
    caretOffset_ = text_.size();
    refresh();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    label_->setFont(fontFile, fontSize);
    if (placeholder_->getFontFile().empty()) setPlaceholderFont(fontFile, fontSize);
    refresh();
}

void EditBox::setFontColor(Color3B color) {
    label_->setColor(color);
    caret_->setColor(color);
    underline_->setColor(color);
    shadePlaceholder();
}

void EditBox::setPlaceHolder(std::string text) {
    placeholder_->setString(std::move(text));
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float fontSize) {
    placeholder_->setFont(fontFile, fontSize);
}

void EditBox::setPlaceholderFontColor(Color3B color) {
    placeholderColor_ = color;
    shadePlaceholder();
}

void EditBox::shadePlaceholder() {
    placeholder_->setColor(dimmedBelow(placeholderColor_, label_->getColor()));
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refresh();
}

bool EditBox::isEditing() const {
    return Input::getInstance()->getFocus() == this;
}

void EditBox::openKeyboard() {
    if (!canKeepFocus()) return;
    if (composition_.empty()) caretOffset_ = text_.size();
    Input::getInstance()->setFocus(this);
    refresh();
}

void EditBox::setTarget(Node* target, int tag) {
    target_ = target;
    targetTag_ = tag;
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    normal_->setContentSize(size);
    pressed_->setContentSize(size);
    viewport_->setPosition({kPadding, 0});
    viewport_->setContentSize({std::max(size.width - 2 * kPadding, 0.0f), size.height});
    refresh();
}

// The screen is being taken apart, so nobody is told that the editing has ended.
void EditBox::onExit() {
    Input::getInstance()->dropFocus(this);
    composition_.clear();
    refresh();
    Node::onExit();
}

bool EditBox::beginEditingAt(Vec2 worldPoint) {
    if (!canKeepFocus() || !isPointVisible(worldPoint) || !getInputArea().containsPoint(worldPoint))
        return false;
    if (composition_.empty())
        caretOffset_ = offsetNearest(viewport_->convertToNodeSpace(worldPoint).x + scroll_);
    Input::getInstance()->setFocus(this);
    refresh();
    return true;
}

void EditBox::insertText(std::string_view text) {
    if (maxLength_ >= 0) {
        const auto limit = static_cast<std::size_t>(maxLength_);
        text = utf8::prefix(text, limit - std::min(limit, utf8::count(text_)));
    }
    text_.insert(caretOffset_, text);
    caretOffset_ += text.size();
    composition_.clear();
    refresh();
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

bool EditBox::handleKey(Key key) {
    const bool endsEditing = key == Key::Return || key == Key::Escape;
    // The editing keys belong to the input method while it composes.
    if (!composition_.empty() && !endsEditing) return true;
    const RefPtr<EditBox> keepAlive = this;
    switch (key) {
        case Key::Escape: Input::getInstance()->setFocus(nullptr); break;
        // The form moves the focus on, or sends what the box holds.
        case Key::Tab:
        case Key::BackTab: return false;
        case Key::Return:
            // What the input method still holds is part of the line.
            if (keepsEditingOnReturn_)
                insertText(std::exchange(composition_, {}));
            else
                finishWithReturn();
            refresh();
            return false;
        case Key::Backspace: erase(utf8::previous(text_, caretOffset_), caretOffset_); break;
        case Key::Delete: erase(caretOffset_, utf8::next(text_, caretOffset_)); break;
        case Key::Left: caretOffset_ = utf8::previous(text_, caretOffset_); break;
        case Key::Right: caretOffset_ = utf8::next(text_, caretOffset_); break;
        case Key::Home: caretOffset_ = 0; break;
        case Key::End: caretOffset_ = text_.size(); break;
    }
    refresh();
    return true;
}

void EditBox::finishWithReturn() {
    Input::getInstance()->setFocus(nullptr);
    if (delegate_) guarded([this] { delegate_->editBoxReturn(this); });
}

void EditBox::erase(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    caretOffset_ = from;
}

Rect EditBox::getInputArea() const {
    return getNodeToWorldTransform().apply(Rect{{}, getContentSize()});
}

bool EditBox::canKeepFocus() const {
    return enabled_ && getParentVisible();
}

void EditBox::onFocusLost() {
    const RefPtr<EditBox> keepAlive = this;
    // Vietnamese input methods hold back the last word until a blank follows; the user has typed it all the
    // same.
    insertText(std::exchange(composition_, {}));
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

std::string EditBox::shown(std::string_view text) const {
    if (inputFlag_ != InputFlag::Password) return std::string(text);
    std::string masked;
    for (std::size_t left = utf8::count(text); left > 0; --left) masked += kMask;
    return masked;
}

float EditBox::widthOf(std::string_view text) const {
    return measureText(shown(text), label_->getFontFile(), label_->getFontSize()).width;
}

std::size_t EditBox::offsetNearest(float x) const {
    const std::string_view text = text_;
    std::vector<std::size_t> starts;
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset))
        starts.push_back(offset);
    const auto firstRightOfX = std::ranges::partition_point(starts, [&](std::size_t start) {
        return (widthOf(text.substr(0, start)) + widthOf(text.substr(0, utf8::next(text, start)))) / 2 < x;
    });
    return firstRightOfX == starts.end() ? text.size() : *firstRightOfX;
}

void EditBox::refresh() {
    const bool editing = isEditing();
    (editing ? normal_ : pressed_)->setVisible(false);
    (editing ? pressed_ : normal_)->setVisible(true);

    const std::string before = text_.substr(0, caretOffset_);
    label_->setString(shown(before + composition_ + text_.substr(caretOffset_)));
    placeholder_->setVisible(label_->getString().empty());

    // The text scrolls just far enough to keep the caret in view, and rests at its beginning.
    const Size view = viewport_->getContentSize();
    const float room = std::max(view.width - kStrokeWidth, 0.0f);
    const float caretX = widthOf(before + composition_);
    const float overflow = std::max(label_->getContentSize().width - room, 0.0f);
    scroll_ = editing ? std::min(std::clamp(scroll_, caretX - room, caretX), overflow) : 0;
    label_->setPosition({-scroll_, view.height / 2});
    placeholder_->setPosition({0, view.height / 2});

    const float bottom = (view.height - label_->getLineHeight()) / 2;
    const float compositionX = widthOf(before);
    underline_->setPosition({compositionX - scroll_, bottom});
    underline_->setContentSize({caretX - compositionX, kStrokeWidth});
    caret_->setPosition({caretX - scroll_, bottom});
    caret_->setContentSize({kStrokeWidth, label_->getLineHeight()});
    caret_->setVisible(editing);
    unschedule(&EditBox::blinkCaret);
    if (editing) schedule(&EditBox::blinkCaret, kBlinkSeconds);
}

void EditBox::blinkCaret(float) {
    caret_->setVisible(!caret_->isVisible());
}

}  // namespace engine
