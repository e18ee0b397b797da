#pragma once

#include <vector>

#include "core/Types.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace kovrane {

// The check that a person is registering: a picture with a hole, and three pieces of which one fills it.
class MoveManhGhep : public engine::Layer {
public:
    MoveManhGhep();

    bool isSolved() const { return solved_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool fitsHole(int piece) const;

    std::vector<RefPtr<engine::Sprite>> pieces_;
    RefPtr<engine::Sprite> hole_;
    int correctPiece_;
    int draggedPiece_ = 0;
    Vec2 lastPoint_;
    bool solved_ = false;
};

}  // namespace kovrane
