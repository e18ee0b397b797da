#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Data.h"

namespace engine {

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

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
