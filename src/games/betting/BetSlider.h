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

    // Whether a tap on the track takes the bubble along with the knob. Where it stays behind, the next drag
    // brings it back over the knob.
    enum class TrackTap { MovesBubble, LeavesBubble };

    explicit BetSlider(TrackTap trackTap = TrackTap::MovesBubble);

    // Lets go of the knob and puts it back to the minimum.
    void setRange(BetRange range);
    int getValue() const { return value_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void beginDrag();
    void endDrag();
    // Moves the knob, and the bubble with it unless `withBubble` is false.
    void jumpTo(float x, bool withBubble = true);

    RefPtr<engine::Sprite> track_;
    RefPtr<engine::Sprite> fill_;
    RefPtr<engine::Sprite> knob_;
    RefPtr<engine::Node> valueBubble_;
    RefPtr<engine::Label> valueLabel_;
    BetRange range_;
    int value_ = 0;
    bool dragging_ = false;
    TrackTap trackTap_;
};

}  // namespace kovrane
