#pragma once

#include <gmock/gmock.h>

#include "standin/Server.h"

namespace standin {

struct Reply {
    int id;
    Bytes payload;
};

// A bare client: a socket to a server of its own. It sends no pings, so the server lets it stay silent.
class Visitor : public testing::Test {
protected:
    Visitor() {
        server.link().allowSilence();
        connect();
    }

    void connect();
    // Returns once the server has taken the bytes in.
    void write(const Bytes& bytes);
    void send(int id, const Bytes& payload = {});
    // Everything that the server has written since the last call, as whole frames.
    std::vector<Reply> replies();
    std::vector<int> replyIds();

    Server server;

private:
    Socket socket_;
    Bytes unread_;
    std::size_t bytesRead_ = 0;
};

Bytes requestFrame(int id, const Bytes& payload = {});

}  // namespace standin
