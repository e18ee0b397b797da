#include "standin/Link.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace standin {

namespace {

void switchOn(const Socket& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.descriptor(), level, option, &on, sizeof on);
}

bool wouldBlock(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

Socket::~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
}

Link::Link(int port) {
    if (port == kNoPort) return;
    listener_ = Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    switchOn(listener_, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = listener_.descriptor();
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                "cannot listen on port " + std::to_string(port));
    }
    port_ = ntohs(address.sin_port);
}

bool Link::accept() {
    if (!listener_) return false;
    Socket newcomer(accept4(listener_.descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!newcomer || isRefusing_) return false;
    drop();
    client_ = std::move(newcomer);
    switchOn(client_, IPPROTO_TCP, TCP_NODELAY);
    traffic_ = {};
    silentSeconds_ = 0;
    ++connections_;
    return true;
}

std::optional<Request> Link::receive() {
    while (client_) {
        if (std::optional<Request> request = cutRequest()) return request;
        std::array<std::uint8_t, 4096> buffer;
        const ssize_t count = recv(client_.descriptor(), buffer.data(), buffer.size(), 0);
        if (wouldBlock(count)) break;
        if (count <= 0) {
            drop();
            break;
        }
        incoming_.insert(incoming_.end(), buffer.begin(), buffer.begin() + count);
        traffic_.bytesReceived += count;
        silentSeconds_ = 0;
    }
    return std::nullopt;
}

std::optional<Request> Link::cutRequest() {
    try {
        std::optional<Request> request = takeRequest(incoming_);
        if (request) ++traffic_.framesReceived;
        return request;
    } catch (const std::length_error&) {
        drop();
        return std::nullopt;
    }
}

void Link::send(Bytes frame) {
    if (!client_) return;
    outgoing_.push_back(std::move(frame));
    if (fragmentSize_ == 0) flush();
}

void Link::flush() {
    while (isSending()) {
        auto part = std::span(outgoing_.front()).subspan(writtenOfFront_);
        if (fragmentSize_ > 0) part = part.first(std::min(part.size(), fragmentSize_));
        const ssize_t count = ::send(client_.descriptor(), part.data(), part.size(), MSG_NOSIGNAL);
        if (wouldBlock(count)) return;
        if (count < 0) return drop();

        traffic_.bytesSent += count;
        writtenOfFront_ += count;
        if (writtenOfFront_ == outgoing_.front().size()) {
            outgoing_.pop_front();
            writtenOfFront_ = 0;
            ++traffic_.framesSent;
        }
        if (fragmentSize_ > 0) return;
    }
}

void Link::wait(double seconds) const {
    std::array<pollfd, 2> sockets{{{listener_.descriptor(), POLLIN}, {client_.descriptor(), POLLIN}}};
    poll(sockets.data(), sockets.size(), static_cast<int>(seconds * 1000));
}

void Link::passTime(double seconds) {
    silentSeconds_ += seconds;
    if (client_ && !isSilenceAllowed_ && silentSeconds_ > kLongestSilence) drop();
}

void Link::drop() {
    client_ = Socket();
    incoming_.clear();
    outgoing_.clear();
    writtenOfFront_ = 0;
}

void Link::stall(bool isStalled) {
    isStalled_ = isStalled;
    flush();
}

}  // namespace standin
