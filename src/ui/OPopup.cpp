#include "ui/OPopup.h"

#include <algorithm>
#include <cmath>

#include "core/ExternalLinks.h"
#include "core/OState.h"
#include "engine/Guard.h"
#include "ui/Builders.h"
#include "ui/OScrollView.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PathId kNoticeButton{139};

constexpr float kBoxWidth = 624;
constexpr Rect kFrameInsets{42, 85, 32, 16};

// The box leaves as much room above the message as below it.
constexpr Vec2 kMessagePosition{62, 96};
constexpr int kMessageWidth = 500;
constexpr float kMaxMessageHeight = 140;
constexpr float kLineSpacing = 4;
constexpr Color3B kMessageColor{254, 247, 171};

constexpr Vec2 kSingleButtonPosition{242, 15};
constexpr Vec2 kCancelPosition{176, 15};
constexpr Vec2 kConfirmPosition{318, 15};
constexpr Vec2 kCloseFromTopRight{-30, -35};

struct SharedBox : Singleton<SharedBox> {
    RefPtr<OPopup> box;
};

// An estimate from the unwrapped width, which leaves some air, but never less than the wrapped text needs.
float heightOf(const std::string& message) {
    const Size unwrapped = engine::measureText(message, RFonts::kRegular, RFonts::kSize);
    const Size wrapped = engine::measureText(message, RFonts::kRegular, RFonts::kSize, kMessageWidth);
    const int lines = static_cast<int>(unwrapped.width) / kMessageWidth + 1;
    return std::max(lines * std::floor(unwrapped.height + kLineSpacing), std::ceil(wrapped.height));
}

}  // namespace

OPopup::OPopup(Description description) : description_(std::move(description)) {
    listenForTouches(Touches::Swallow);
    listenForWheel();
    setContentSize({kBoxWidth, buildMessage() + 2 * kMessagePosition.y});
    buildBackground();
    buildButtons();
}

OPopup* OPopup::show(engine::Node* parent, Description description) {
    auto* box = make<OPopup>(std::move(description));
    showCentered(parent ? parent : rootLayer(), box, zorder::kMessageBox);
    return box;
}

OPopup* OPopup::create(const std::string& message) {
    return createOn(rootLayer(), message);
}

OPopup* OPopup::createOn(engine::Node* parent, const std::string& message) {
    return show(parent, {.message = message});
}

OPopup* OPopup::createWithCallback(engine::Node* parent, const std::string& message, Handler onOk) {
    return show(parent, {.message = message, .onAccept = std::move(onOk)});
}

OPopup* OPopup::createConfirm(engine::Node* parent, const std::string& message, Handler onConfirm,
                              Handler onCancel) {
    return show(parent, {message, Buttons::Confirm, std::move(onConfirm), std::move(onCancel)});
}

OPopup* OPopup::createNotice(const std::string& message) {
    return show(rootLayer(), {message, Buttons::Notice});
}

OPopup* OPopup::createNoticeSingle(const std::string& message) {
    return show(rootLayer(), {message, Buttons::NoticeSingle});
}

OPopup* OPopup::showShared(const std::string& message) {
    RefPtr<OPopup>& box = SharedBox::getInstance()->box;
    if (!box) box = create(message);
    if (!box->getParent()) rootLayer()->addChild(box, zorder::kMessageBox);
    return box;
}

void OPopup::onEnter() {
    engine::Layer::onEnter();
    keys_.takeFocus();
}

float OPopup::buildMessage() {
    const std::string& message = description_.message;
    if (message.empty()) return 0;
    const float total = heightOf(message);
    const float shown = std::min(total, kMaxMessageHeight);

    auto* label = engine::Label::createWithTTF(message, RFonts::kRegular, RFonts::kSize,
                                               {kMessageWidth, total}, engine::TextHAlignment::Center);
    label->setAnchorPoint(anchor::kBottomLeft);
    label->setColor(kMessageColor);

    OScrollView* view = OScrollView::create({kMessageWidth, shown}, OScrollView::Direction::Vertical);
    view->addNode(label);
    view->setContentOffset({0, shown - total});
    view->setPosition(kMessagePosition);
    addChild(view->getScrollView());
    return shown;
}

void OPopup::buildBackground() {
    addBackdrop(*this);
    Utils::createSprite9WithZOrder(this, PathId::MessageFrame, kFrameInsets, getContentSize(), {},
                                   anchor::kBottomLeft, -1);
}

void OPopup::buildButtons() {
    switch (description_.buttons) {
        case Buttons::Ok: {
            OScalButon* ok = Utils::createButton(this, PathId::OkButton, kSingleButtonPosition,
                                                 {this, &OPopup::onConfirm});
            keys_.setMainButton(ok);
            keys_.setCancelButton(ok);
            break;
        }
        case Buttons::Confirm:
            keys_.setCancelButton(
                Utils::createButton(this, PathId::CancelButton, kCancelPosition, {this, &OPopup::onCancel}));
            keys_.setMainButton(
                Utils::createButton(this, PathId::OkButton, kConfirmPosition, {this, &OPopup::onConfirm}));
            break;
        case Buttons::Notice:
            keys_.setCancelButton(Utils::createButton(
                this, PathId::CloseButton, Vec2{kBoxWidth, getContentSize().height} + kCloseFromTopRight,
                {this, &OPopup::onCancel}));
            [[fallthrough]];
        case Buttons::NoticeSingle:
            keys_.setMainButton(
                Utils::createButton(this, kNoticeButton, kSingleButtonPosition, {this, &OPopup::onNotice}));
            break;
    }
}

void OPopup::onNotice() {
    nativeHookWithConfigText(OState::getInstance()->hookText);
    if (description_.buttons == Buttons::Notice) removeFromParent();
}

// The box blocks everything, so it has to close even if the handler fails.
void OPopup::close(const Handler& handler) {
    engine::guarded([&] { handler(this); });
    removeFromParent();
}

}  // namespace kovrane
