#include "popups/table/AutoAction.h"

namespace kovrane {

void AutoAction::start(engine::Node& scene) {
    constexpr float kPeriodMs = 1000;
    task_ = make<InviteTask>();
    scene.add<OTimer>()->start(task_, kPeriodMs, kPeriodMs);
}

}  // namespace kovrane
