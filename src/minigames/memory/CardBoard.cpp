#include "minigames/memory/CardBoard.h"

#include "ui/SpriteBuilders.h"

namespace kovrane::memory {

CardBoard::CardBoard(std::string cardPrefix, Callback<int> onCardTouched)
    : cardPrefix_(std::move(cardPrefix)), onCardTouched_(std::move(onCardTouched)) {
    setContentSize({BoardLayout::kWidth, BoardLayout::kHeight});
}

void CardBoard::layOut(LevelShape shape) {
    removeAllChildren();
    sprites_.clear();
    const BoardLayout layout = layOutBoard(shape);
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            const Vec2 center{layout.firstX + column * layout.columnStep,
                              layout.firstY + row * layout.rowStep};
            sprites_.push_back(Utils::createSprite(this, getCardPath({}), center, anchor::kCenter));
            sprites_.back()->setScale(layout.scale);
        }
    }
}

void CardBoard::showCards(const std::vector<Round::Card>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        sprites_[i]->setVisible(cards[i].side != Round::Side::Removed);
        sprites_[i]->setTexture(ImageFile(getCardPath(cards[i])).load());
    }
}

// OLayer's own test ignores scale, and would give a touch on a shrunken card to its neighbour.
void CardBoard::dispatchTouchBegan(const engine::Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    for (int i = 0; i < std::ssize(sprites_); ++i) {
        if (sprites_[i]->getBoundingBox().containsPoint(point)) return onCardTouched_(i);
    }
}

std::string CardBoard::getCardPath(const Round::Card& card) const {
    return cardPrefix_ + (card.side == Round::Side::Face ? std::to_string(card.picture) : "back") + ".png";
}

}  // namespace kovrane::memory
