#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Data.h"

namespace engine {

// The far end of the connections that a test makes in place of the network. The test plays the server on
// its own thread, between frames.
struct LocalLine {
    Data toClient;
    Data fromClient;
    // Each connection counts one, and only the newest is open; a hang-up clears the flag.
    int connections = 0;
    bool isOpen = false;
};

// One attempt to reach a server, and the byte stream that comes of it. A thread of its own connects, sends
// and receives, so no operation blocks.
class TcpConnection {
public:
    enum class State { Connecting, Connected, Ended };

    // `host` is an IPv4 address in dotted form; with anything else the connection ends at once.
    TcpConnection(const std::string& host, std::uint16_t port);
    // Closes the socket and ends the thread without waiting for the network.
    ~TcpConnection();

    // Once this answers Ended, one more `takeReceived` yields the last bytes that there will be.
    State state() const;
    // Writes all of `bytes` after those sent before, or else ends the connection.
    void send(Data bytes);
    // The bytes that arrived since the last call.
    Data takeReceived();

    // While a line is given, every new connection is connected at once and talks over it. Null gives the
    // network back.
    static void useLocalLineForTest(LocalLine* line);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
    LocalLine* line_ = nullptr;
    int lineConnection_ = 0;

    bool ownsLine() const { return line_ && line_->isOpen && line_->connections == lineConnection_; }
};

}  // namespace engine
