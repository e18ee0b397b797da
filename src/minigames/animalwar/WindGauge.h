#pragma once

#include "core/Types.h"
#include "engine/Sprite.h"

namespace kovrane::animalwar {

// A bar that grows from the middle of the field the way the wind blows, under a blinking arrow.
class WindGauge : public engine::Node {
public:
    WindGauge();

    // Positive to the right.
    void setWind(int wind);

private:
    RefPtr<engine::Sprite> arrow_;
    RefPtr<engine::Sprite> bar_;
};

}  // namespace kovrane::animalwar
