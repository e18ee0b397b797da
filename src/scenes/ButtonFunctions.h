#pragma once

#include "core/Singleton.h"
#include "core/Types.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace kovrane {

// The button of the dice-betting popup, with that popup's countdown. It floats over every screen after the
// login, and the player can drag it out of the way.
class ButtonFunctions : public engine::Layer, public Singleton<ButtonFunctions> {
public:
    ButtonFunctions();

    // Builds the button if its picture is there by now, and opens the popup if the configuration enables it.
    void showTaiNoXiu();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void build();
    Rect getImageRect() const;
    void blinkStep(float);
    void countdownStep(float);

    // Carries the picture and the countdown; null until the button is built.
    RefPtr<engine::Node> container_;
    RefPtr<engine::Label> countdownLabel_;
    Size imageSize_;
    Vec2 beganPoint_;
    Vec2 lastPoint_;
    bool waiting_ = false;
    bool blink_ = false;
};

}  // namespace kovrane
