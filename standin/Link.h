#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "standin/Wire.h"

namespace standin {

// Owns a socket's descriptor.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    int descriptor() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

// What has crossed one connection. Sent means handed to the operating system, whole frames only.
struct Traffic {
    std::size_t framesSent = 0;
    std::size_t framesReceived = 0;
    std::size_t bytesSent = 0;
    std::size_t bytesReceived = 0;
};

// The loopback port and the one client connected to it; a newcomer takes the place of the last. Never blocks.
class Link {
public:
    // The game server hangs up on a client that has sent nothing for this long. A client that keeps the
    // connection alive pings well within it.
    static constexpr double kLongestSilence = 12;

    // Listens nowhere, so that nobody ever connects.
    static constexpr int kNoPort = -1;

    // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    explicit Link(int port);

    int port() const { return port_; }
    bool isConnected() const { return static_cast<bool>(client_); }
    // How many connections have been taken so far.
    int connections() const { return connections_; }
    // The counts start again with each connection.
    const Traffic& traffic() const { return traffic_; }
    // Whether flush() still has bytes to write. Bytes held back by a stall do not count.
    bool isSending() const { return !isStalled_ && !outgoing_.empty(); }

    // Takes a waiting connection, if there is one.
    bool accept();
    // The next complete request. A malformed frame or the client's hanging up ends the connection.
    std::optional<Request> receive();
    // Queues the bytes as one frame; they are lost when nobody is connected.
    void send(Bytes frame);
    void flush();
    // Sleeps until there is something to accept or receive, but no longer than this.
    void wait(double seconds) const;

    // Counts the time since the client last sent anything, and hangs up once that exceeds kLongestSilence.
    void passTime(double seconds);
    void drop();
    // Holds back all that would be sent, also on later connections, until called with false.
    void stall(bool isStalled = true);
    // Writes at most this many bytes with each flush; 0 lifts the limit.
    void fragment(std::size_t bytes) { fragmentSize_ = bytes; }
    // Hangs up on every new connection until called with false.
    void refuse(bool isRefusing = true) { isRefusing_ = isRefusing; }
    // Keeps a client that sends nothing, such as one that a test drives by hand, until called with false.
    void allowSilence(bool isAllowed = true) { isSilenceAllowed_ = isAllowed; }

private:
    std::optional<Request> cutRequest();

    Socket listener_;
    Socket client_;
    int port_ = 0;
    int connections_ = 0;
    Traffic traffic_;
    Bytes incoming_;
    std::deque<Bytes> outgoing_;
    std::size_t writtenOfFront_ = 0;
    std::size_t fragmentSize_ = 0;
    double silentSeconds_ = 0;
    bool isStalled_ = false;
    bool isRefusing_ = false;
    bool isSilenceAllowed_ = false;
};

}  // namespace standin
