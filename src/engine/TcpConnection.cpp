#include "engine/TcpConnection.h"

// Asio's fences serve contexts that several threads run. Ours has one, and the thread sanitizer rejects them.
#define ASIO_DISABLE_FENCED_BLOCK

#include <fcntl.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

using asio::ip::tcp;

// Everything that belongs to one attempt. The socket and the outgoing queue are touched by its thread alone;
// all operations are asynchronous, so stopping the context ends that thread whatever the network does.
class TcpConnection::Worker {
public:
    Worker(const std::string& host, std::uint16_t port) {
        asio::error_code error;
        const tcp::endpoint server(asio::ip::make_address_v4(host, error), port);
        if (!error) socket_.open(tcp::v4(), error);
        if (error) {
            state_ = State::Ended;
            return;
        }
        // A browser that we start must not inherit the socket and hold the connection open.
        ::fcntl(socket_.native_handle(), F_SETFD, FD_CLOEXEC);
        socket_.set_option(tcp::no_delay(true), error);
        socket_.async_connect(server, [this](asio::error_code result) { onConnected(result); });
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Worker() {
        // Posted, not done from here, so that the sends asked for before it still go out.
        asio::post(context_, [this] { context_.stop(); });
        if (thread_.joinable()) thread_.join();
    }

    State state() const { return state_; }

    void send(Data bytes) {
        if (state_ == State::Ended) return;
        asio::post(context_, [this, bytes = std::move(bytes)]() mutable {
            outgoing_.push_back(std::move(bytes));
            if (outgoing_.size() == 1) writeNext();
        });
    }

    Data takeReceived() {
        const std::lock_guard lock(mutex_);
        return std::exchange(received_, {});
    }

private:
    void onConnected(asio::error_code error) {
        if (error) return end();
        state_ = State::Connected;
        readNext();
        writeNext();
    }

    void readNext() {
        socket_.async_read_some(asio::buffer(chunk_), [this](asio::error_code error, std::size_t count) {
            if (error) return end();
            {
                const std::lock_guard lock(mutex_);
                received_.insert(received_.end(), chunk_.begin(), chunk_.begin() + count);
            }
            readNext();
        });
    }

    void writeNext() {
        if (outgoing_.empty() || state_ != State::Connected) return;
        asio::async_write(
            socket_, asio::buffer(outgoing_.front()), [this](asio::error_code error, std::size_t) {
                // The pending read yields what the server had still sent, and then ends the connection.
                if (error) return static_cast<void>(socket_.shutdown(tcp::socket::shutdown_both, error));
                outgoing_.pop_front();
                writeNext();
            });
    }

    void end() {
        asio::error_code ignored;
        socket_.close(ignored);
        state_ = State::Ended;
    }

    asio::io_context context_;
    tcp::socket socket_{context_};
    std::deque<Data> outgoing_;
    std::array<std::uint8_t, 16384> chunk_;

    std::atomic<State> state_ = State::Connecting;
    std::mutex mutex_;
    Data received_;
    std::thread thread_;
};

namespace {

LocalLine* localLine = nullptr;

}  // namespace

TcpConnection::TcpConnection(const std::string& host, std::uint16_t port) : line_(localLine) {
    if (!line_) {
        worker_ = std::make_unique<Worker>(host, port);
        return;
    }
    lineConnection_ = ++line_->connections;
    line_->isOpen = true;
    line_->toClient.clear();
    line_->fromClient.clear();
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::useLocalLineForTest(LocalLine* line) {
    localLine = line;
}

TcpConnection::State TcpConnection::state() const {
    if (line_) return ownsLine() ? State::Connected : State::Ended;
    return worker_->state();
}

void TcpConnection::send(Data bytes) {
    if (!line_) return worker_->send(std::move(bytes));
    if (ownsLine()) line_->fromClient.insert(line_->fromClient.end(), bytes.begin(), bytes.end());
}

Data TcpConnection::takeReceived() {
    if (!line_) return worker_->takeReceived();
    // After a hang-up the last bytes still arrive, as from a socket.
    return line_->connections == lineConnection_ ? std::exchange(line_->toClient, {}) : Data{};
}

}  // namespace engine
