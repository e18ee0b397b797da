#pragma once

#include "core/Singleton.h"
#include "ui/OTimer.h"

namespace kovrane {

class DantaInChim;

// Receives the server's automatic invitations. The user is never moved to a table unasked, so they are
// dropped and the step that runs once a second has nothing to do.
class AutoAction : public Singleton<AutoAction> {
public:
    class InviteTask : public TimerTask {
    public:
        bool isFinished() const override { return false; }
    };

    void start(engine::Node& scene);
    void onInvite(DantaInChim&) {}

private:
    RefPtr<InviteTask> task_;
};

}  // namespace kovrane
