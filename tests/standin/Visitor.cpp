#include "tests/standin/Visitor.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace standin {

Bytes requestFrame(int id, const Bytes& payload) {
    return Writer().int32(16 + std::ssize(payload)).int16(id).zeros(10).raw(payload);
}

void Visitor::connect() {
    socket_ = Socket(socket(AF_INET, SOCK_STREAM, 0));
    unread_.clear();
    bytesRead_ = 0;
    const int on = 1;
    setsockopt(socket_.descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{
        AF_INET, htons(static_cast<std::uint16_t>(server.port())), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(socket_.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address),
              0);
    for (const int before = server.link().connections(); server.link().connections() == before;)
        server.poll();
}

void Visitor::write(const Bytes& bytes) {
    const std::size_t expected = server.link().traffic().bytesReceived + bytes.size();
    ASSERT_EQ(::send(socket_.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    while (server.link().isConnected() && server.link().traffic().bytesReceived < expected) server.poll();
}

void Visitor::send(int id, const Bytes& payload) {
    write(requestFrame(id, payload));
}

std::vector<Reply> Visitor::replies() {
    if (Bytes fresh(server.link().traffic().bytesSent - bytesRead_); !fresh.empty()) {
        EXPECT_EQ(recv(socket_.descriptor(), fresh.data(), fresh.size(), MSG_WAITALL), std::ssize(fresh));
        bytesRead_ += fresh.size();
        unread_.insert(unread_.end(), fresh.begin(), fresh.end());
    }
    std::vector<Reply> frames;
    while (unread_.size() >= 4 && Reader(unread_).int32() <= std::ssize(unread_)) {
        Reader in(unread_);
        const int length = in.int32();
        const int id = in.int16();
        in.raw(8);
        frames.push_back({id, in.raw(length - 14)});
        unread_ = in.rest();
    }
    return frames;
}

std::vector<int> Visitor::replyIds() {
    std::vector<int> ids;
    for (const Reply& reply : replies()) ids.push_back(reply.id);
    return ids;
}

}  // namespace standin
