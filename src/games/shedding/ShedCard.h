#pragma once

#include "games/shedding/ShedVariant.h"
#include "games/table/DraggableHand.h"
#include "games/table/SeatView.h"
#include "model/OBoard.h"

namespace kovrane {

// Shows the hand of one seat. The points that it answers are the scene's.
class ShedCard : public engine::Node {
public:
    virtual void setCards(const CardBytes& descending) = 0;
    virtual void addCard(CardByte card) = 0;
    virtual void clear() = 0;

    virtual Vec2 dealTargetPosition(int /*index*/) const { return getPosition(); }
    // Where a played card takes off, when this many of its play, itself included, have not left yet.
    virtual Vec2 getPlayStartPosition(int /*remaining*/) const { return getPosition(); }
    // Whether cards that were laid open at the end of a game lie in that box.
    virtual bool reachesInto(const Rect& /*box*/) const { return false; }
};

// The row of large cards at the bottom, in which the user picks a play. It is always in descending order, so
// a card that is dragged elsewhere springs back.
class OwnShedCard : public ShedCard {
public:
    OwnShedCard(OBoard& board, const ShedVariant& variant);

    DraggableHand& hand() const { return *hand_; }

    void setCards(const CardBytes& descending) override;
    void addCard(CardByte card) override;
    void clear() override { hand_->clearCards(); }
    Vec2 dealTargetPosition(int index) const override;
    Vec2 getPlayStartPosition(int remaining) const override;

private:
    bool takesTouches() const;
    float leftEdgeFor(int cardCount) const;

    RefPtr<OBoard> board_;
    bool keepsHeldCard_;
    bool locksAfterGame_;
    RefPtr<DraggableHand> hand_;
};

// The hand beside another seat's panel: a card back with a count during a game, and the faces after it.
class SmallShedCard : public ShedCard {
public:
    SmallShedCard(OBoard& board, const SeatView& seat);

    void setCards(const CardBytes& descending) override;
    void addCard(CardByte) override { showCount(count_ + 1); }
    void clear() override;
    bool reachesInto(const Rect& box) const override { return facesBox_ && facesBox_->intersectsRect(box); }

private:
    void showCount(int count);
    void showFaces(const CardBytes& cards);

    RefPtr<OBoard> board_;
    Rect panelBox_;
    bool spreadsLeft_;
    int count_ = 0;
    std::optional<Rect> facesBox_;
};

}  // namespace kovrane
