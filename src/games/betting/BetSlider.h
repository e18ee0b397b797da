#pragma once

#include "core/Types.h"
#include "engine/Layer.h"
#include "games/betting/BettingRules.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace kovrane {

// Chooses the amount of a bet: a knob on a track, under a bubble that shows the amount.
class BetSlider : public engine::Layer {
public:
    // The way that the knob travels.
    static constexpr float kWidth = 230;

    BetSlider();

    // Lets go of the knob and puts it back to the minimum.
    void setRange(BetRange range);
    int getValue() const { return value_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void beginDrag();
    void endDrag();
    void jumpTo(float x);

    RefPtr<engine::Sprite> track_;
    RefPtr<engine::Sprite> fill_;
    RefPtr<engine::Sprite> knob_;
    RefPtr<engine::Node> valueBubble_;
    RefPtr<engine::Label> valueLabel_;
    BetRange range_;
    int value_ = 0;
    bool dragging_ = false;
};

}  // namespace kovrane
