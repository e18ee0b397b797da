#pragma once

#include "core/Types.h"
#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "minigames/animalwar/rules/Match.h"

namespace kovrane::animalwar {

// Lies over the thrower. Holding it fills the power meter; letting go, or a full meter, throws.
class TouchAnimal : public engine::Layer {
public:
    TouchAnimal(Match& match, engine::Callback<> onPressed);

    // Moves over the side whose turn it is, and allows one press.
    void prepareForTurn();
    float getTop() const { return kGroundY + getContentSize().height; }

    void onEnter() override;
    void update(float delta) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    enum class Press { Awaited, Held, Spent };

    void letGo();

    Match& match_;
    engine::Callback<> onPressed_;
    Press press_ = Press::Spent;
    int power_ = 0;
    RefPtr<engine::Node> meterNode_;
    RefPtr<engine::Sprite> meterBackground_;
    RefPtr<engine::ProgressTimer> meterFill_;
};

}  // namespace kovrane::animalwar
