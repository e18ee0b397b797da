#include "popups/table/ChatFastList.h"

#include "model/OChat.h"
#include "model/OPlayerInfo.h"
#include "popups/common/SelectableRow.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/LayerPopup.h"

namespace kovrane {
namespace {

constexpr Size kViewSize{306, 240};

// The view ends in the middle of a row, which shows that it scrolls.
constexpr Size kRowSize{kViewSize.width, 44};
constexpr Rect kPlateInsets{20, 15, 680, 24};
constexpr int kFontSize = 20;

constexpr int kEmotions = 20;
constexpr int kColumns = 5;
constexpr int kRows = kEmotions / kColumns;
constexpr Size kCellSize{61, 60};
constexpr Size kEmotionSize{52, 52};

}  // namespace

// Something to send, which lights up under the finger.
class ChatFastList::Entry : public SelectableRow {
public:
    explicit Entry(Size size) {
        setContentSize(size);
        highlight_ =
            Utils::createSprite9(this, PathId::ListRowSelected, kPlateInsets, size, {}, anchor::kBottomLeft);
        highlight_->setVisible(false);
    }

    virtual void send() const = 0;

private:
    void updateLook() override { highlight_->setVisible(isHighlighted()); }

    RefPtr<engine::Node> highlight_;
};

class ChatFastList::ChatFastItem : public Entry {
public:
    explicit ChatFastItem(const OChatDefault& preset) : Entry(kRowSize), phrase_(preset.phrase) {
        Utils::createSprite9WithZOrder(this, PathId::ListRow, kPlateInsets, kRowSize, {}, anchor::kBottomLeft,
                                       -1);
        Utils::createLabel(this, phrase_, RFonts::kRegular, color::kWhite, kFontSize, kRowSize.center(),
                           anchor::kCenter);
    }

    void send() const override { OChat::getInstance()->sendMessage(ChatChannel::Table, phrase_); }

private:
    std::string phrase_;
};

class ChatFastList::ChatFastEmotion : public Entry {
public:
    explicit ChatFastEmotion(int index) : Entry(kCellSize), index_(index) {
        Utils::createSpriteWithSize(this, PathId::FirstEmotion + index, kEmotionSize, kCellSize.center(),
                                    anchor::kCenter);
    }

    void send() const override { OPlayerInfo::getInstance()->sendEmotion(index_); }

private:
    int index_;
};

ChatFastList::ChatFastList() : OList(kViewSize) {}

void ChatFastList::setOwner(LayerPopup* owner) {
    owner_ = owner;
}

void ChatFastList::showPhrases() {
    clearRows();
    for (const OChatDefault& preset : Ongvit::getInstance()->chatPresets) {
        addRow(make<ChatFastItem>(preset), {this, &ChatFastList::onEntryClicked});
    }
    stackRows();
}

void ChatFastList::showEmotions() {
    clearRows();
    const float top = setScrolledSize({kViewSize.width, kRows * kCellSize.height}).height;
    for (int index = 0; index < kEmotions; ++index) {
        auto* cell = make<ChatFastEmotion>(index);
        const int row = index / kColumns;
        cell->setPosition({index % kColumns * kCellSize.width, top - (row + 1) * kCellSize.height});
        addRow(cell, {this, &ChatFastList::onEntryClicked});
    }
    scrollToTop();
}

void ChatFastList::onEntryClicked(ActionTouch* touch) {
    touch->getNode<Entry>()->send();
    if (LayerPopup* owner = owner_.get()) owner->show(false);
}

}  // namespace kovrane
