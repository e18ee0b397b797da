#include "engine/TcpConnection.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <list>

#include "standin/Link.h"
#include "tests/support/Eventually.h"

namespace engine {
namespace {

using State = TcpConnection::State;

// A listening socket that does nothing unless the test does it.
class Tcp : public testing::Test {
protected:
    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(listener.descriptor(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(::listen(listener.descriptor(), 0), 0);
        ::getsockname(listener.descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    standin::Socket accept() const {
        return standin::Socket(::accept(listener.descriptor(), nullptr, nullptr));
    }
    static bool ends(const TcpConnection& connection) {
        return eventually([&] { return connection.state() == State::Ended; });
    }

    standin::Socket listener{::socket(AF_INET, SOCK_STREAM, 0)};
    std::uint16_t port = 0;
};

TEST_F(Tcp, CompletesSendsLargerThanTheSocketsBufferInOrder) {
    TcpConnection connection("127.0.0.1", port);
    Data sent(8 << 20, 1);
    connection.send(sent);
    connection.send({2, 3});
    sent.insert(sent.end(), {2, 3});

    const standin::Socket peer = accept();
    Data received(sent.size());
    ASSERT_EQ(::recv(peer.descriptor(), received.data(), received.size(), MSG_WAITALL), std::ssize(sent));
    EXPECT_TRUE(received == sent);
}

TEST_F(Tcp, KeepsTheLastBytesOfAServerThatHangsUpAndSurvivesWritingToIt) {
    TcpConnection connection("127.0.0.1", port);
    ASSERT_EQ(::send(accept().descriptor(), "bye", 3, 0), 3);
    for (int i = 0; i < 100; ++i) connection.send(Data(100));
    ASSERT_TRUE(ends(connection));
    EXPECT_THAT(connection.takeReceived(), testing::ElementsAre('b', 'y', 'e'));
}

TEST_F(Tcp, EndsWhenRefusedOrGivenAName) {
    EXPECT_TRUE(ends(TcpConnection("localhost", port)));
    listener = standin::Socket();
    EXPECT_TRUE(ends(TcpConnection("127.0.0.1", port)));
}

TEST_F(Tcp, ClosingDoesNotWaitForAHangingConnectOrAStuckSend) {
    // The listener's queue has room for the first only, and nobody reads from that one.
    std::list<TcpConnection> connections;
    for (int i = 0; i < 4; ++i) connections.emplace_back("127.0.0.1", port).send(Data(8 << 20));
    ASSERT_TRUE(eventually([&] { return connections.front().state() == State::Connected; }));

    const auto start = std::chrono::steady_clock::now();
    connections.clear();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTestPatience);
}

}  // namespace
}  // namespace engine
