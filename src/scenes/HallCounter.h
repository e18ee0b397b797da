#pragma once

#include "core/Types.h"
#include "engine/Label.h"

namespace kovrane {

// The blinking badge beside the user's panel. It follows the number that the server keeps in OState, and
// shows while that is positive.
class HallCounter : public engine::Node {
public:
    HallCounter();

    void onEnter() override;
    void update(float delta) override;

private:
    void showNumber(int number);

    RefPtr<engine::Label> label_;
    int number_ = 0;
    int frames_ = 0;
};

}  // namespace kovrane
