#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "core/Command.h"
#include "core/FrameCutter.h"
#include "core/KeepAlive.h"
#include "core/Singleton.h"
#include "engine/Node.h"
#include "engine/TcpConnection.h"

namespace kovrane {

class DantaInChim;

// The connection to the game server. Ten times a second it writes the queued requests, dispatches what has
// arrived and runs the keep-alive. A lost connection is never repaired: a fresh OSocket takes its place, so
// nobody keeps a pointer to one.
class OSocket : public engine::Node, public Singleton<OSocket> {
public:
    static constexpr float kTickSeconds = 1.0F / KeepAlive::kTicksPerSecond;

    // The first tick in the scene connects.
    OSocket();

    static OSocket* recreateInstance();
    // Puts a fresh connection in the place of the current one and, past the login, has the user logged in
    // again.
    static void reconnect();

    // Closes, and starts a new attempt.
    void connect();
    // Also discards what is queued in either direction.
    void close();
    bool isConnected() const;
    // The desktop does not ask the system; a missing network shows as a connection that fails.
    static bool isNetworkAvailable() { return true; }
    // Has the next tick in the foreground replace this connection.
    void requestReconnect() { ended_ = true; }

    // Queues a request for the next tick. Without a connection it is lost.
    void sendMessage(Command command, const engine::Data& payload = {});

    void onServerHello(DantaInChim& message);

    // What has crossed this connection. Nothing is on the wire when these agree with the server's counts.
    struct Traffic {
        bool isConnecting = false;
        bool isConnected = false;
        std::size_t framesWritten = 0;
        std::size_t framesReceived = 0;
        std::size_t bytesReceived = 0;
        // Waiting for the next tick.
        std::size_t framesToWrite = 0;
        std::size_t framesToDispatch = 0;
    };
    // Takes in what has arrived, without dispatching it, and counts.
    Traffic traffic();

private:
    void startThread();
    void tick(float);
    void flushOutgoing();
    void receive();
    void processIncoming();
    void dispatchMessage(engine::Data frame);
    void watchConnection();
    void sendHello();
    void sendPing() { sendMessage(Command::Ping); }
    engine::Data buildFrame(Command command, const engine::Data& payload) const;

    std::unique_ptr<engine::TcpConnection> connection_;
    FrameCutter cutter_;
    KeepAlive keepAlive_;
    std::deque<engine::Data> inQueue_;
    std::deque<engine::Data> outQueue_;
    Traffic traffic_;
    Command lastCommand_{};
    std::int32_t echo_ = 0;
    bool ended_ = false;
};

// Makes the current OSocket the way out for `send`, and the handler of the server's greeting.
void installConnection();

}  // namespace kovrane
