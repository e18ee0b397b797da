#include "core/KeepAlive.h"

namespace kovrane {

KeepAlive::Verdict KeepAlive::tick() {
    const Verdict idle = tickInBackground();
    if (ticksSinceData_ <= silenceLimit_) return idle;
    ticksSinceData_ = 0;
    return ++misses_ > missLimit_ ? Verdict::Lost : Verdict::Ping;
}

KeepAlive::Verdict KeepAlive::tickInBackground() {
    ++ticksSinceData_;
    ++ticksSinceSend_;
    return ticksSinceSend_ >= kIdleSendTicks ? Verdict::Ping : Verdict::Fine;
}

}  // namespace kovrane
