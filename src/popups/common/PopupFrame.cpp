#include "popups/common/PopupFrame.h"

#include "engine/LayerColor.h"
#include "ui/Builders.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr int kContentTag = 10;
// Leaves room for children that lie behind the others, but on the background.
constexpr int kBackgroundZOrder = -10;

}  // namespace

PopupFrame::PopupFrame(PathId background) {
    Utils::createSpriteWithZOrder(this, background, {}, anchor::kBottomLeft, kBackgroundZOrder);
}

PopupFrame::PopupFrame(PathId window, Vec2 position) {
    addBackdrop(*this);
    Utils::createSprite(this, window, position, anchor::kBottomLeft);
}

PopupFrame::PopupFrame(const BoxLook& look) : LayerPopup(look.size) {
    if (look.dimsScreen) {
        addBackdrop(*this, look.backdropOpacity);
    } else {
        addChild(engine::LayerColor::create({0, 0, 0, look.backdropOpacity}, look.size), -1);
    }
    const Size frame = look.frameSize.width > 0 ? look.frameSize : look.size;
    Utils::createSprite9(this, look.frame, look.insets, frame, {}, anchor::kBottomLeft);
}

void PopupFrame::showOnScene() {
    if (!getParent()) showCentered(rootLayer(), this);
}

void PopupFrame::setContent(engine::Node* page) {
    removeContent();
    page->setAnchorPoint(anchor::kBottomLeft);
    addChild(page, 0, kContentTag);
}

void PopupFrame::removeContent() {
    removeChildByTag(kContentTag);
}

engine::Node* PopupFrame::getContent() const {
    return getChildByTag(kContentTag);
}

void PopupFrame::onText(int field, const std::string& text) {
    const auto found = fields_.find(field);
    if (found == fields_.end()) return;
    if (engine::EditBox* box = found->second.get()) box->setText(text);
}

OScalButon* PopupFrame::addCloseButton(Closing closing, Vec2 position) {
    const auto close = [this, closing] {
        switch (closing) {
            case Closing::Remove: return closePopup();
            case Closing::GoBack: return tryCloseAndRequest();
            case Closing::SlideOut: return closeAndRequest();
        }
    };
    OScalButon* button = Utils::createButton(this, PathId::CloseButton, position, {this, close});
    setCancelButton(button);
    return button;
}

engine::EditBox* PopupFrame::addField(EditBoxDescription field, engine::Node* parent) {
    field.target = this;
    engine::EditBox* box = Utils::createEditBox(parent ? parent : this, field);
    fields_[field.tag] = box;
    return box;
}

}  // namespace kovrane
