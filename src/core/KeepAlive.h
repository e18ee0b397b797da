#pragma once

namespace kovrane {

// Decides, in whole ticks of the connection, when to ping the server and when to give it up.
class KeepAlive {
public:
    static constexpr int kTicksPerSecond = 10;

    enum class Verdict { Fine, Ping, Lost };

    KeepAlive(int idleSeconds, int missLimit)
        : silenceLimit_(idleSeconds * kTicksPerSecond), missLimit_(missLimit) {}

    void onDataReceived() { ticksSinceData_ = misses_ = 0; }
    void onFrameSent() { ticksSinceSend_ = 0; }

    // Each stretch of silence is a miss and earns a ping; one miss too many loses the connection.
    Verdict tick();
    // While minimised the line is only kept open: silence is not held against the server.
    Verdict tickInBackground();

private:
    static constexpr int kIdleSendTicks = 10 * kTicksPerSecond;

    int silenceLimit_;
    int missLimit_;
    int ticksSinceData_ = 0;
    int ticksSinceSend_ = 0;
    int misses_ = 0;
};

}  // namespace kovrane
