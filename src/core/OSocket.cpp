#include "core/OSocket.h"

#include <string>

#include "core/DeviceId.h"
#include "core/Dispatcher.h"
#include "core/Hooks.h"
#include "core/OState.h"
#include "core/Send.h"
#include "core/Stage.h"
#include "engine/Guard.h"

namespace kovrane {
namespace {

using engine::Data;
using engine::TcpConnection;

constexpr std::size_t kRequestHeaderBytes = 16;

class SocketOutbox : public Outbox {
public:
    void sendMessage(Command command, const Data& payload) override {
        if (OSocket* socket = OSocket::existingInstance()) socket->sendMessage(command, payload);
    }
};

}  // namespace

void installConnection() {
    Outbox::install<SocketOutbox>();
    Dispatcher::getInstance()->on(Command::ServerHello, &OSocket::onServerHello);
}

OSocket::OSocket()
    : keepAlive_(OState::getInstance()->keepAliveIdleSeconds, OState::getInstance()->keepAliveMissLimit) {
    // The server drops a client that falls silent, so the ticks go on while the window is minimised.
    setRunsWhilePaused(true);
    schedule(&OSocket::tick, kTickSeconds);
}

OSocket* OSocket::recreateInstance() {
    destroyInstance();
    return getInstance();
}

void OSocket::reconnect() {
    const RefPtr<OSocket> lost = getInstance();
    if (OState::getInstance()->connectAttempts == 0) return lost->connect();

    lost->close();
    lost->removeFromParent();
    Stage& stage = *Stage::getInstance();
    OSocket* fresh = recreateInstance();
    stage.getScene()->addChild(fresh);
    fresh->connect();

    if (isPastLogin(stage.getScreen()) && !UserHooks::get().isReloginPending()) {
        UserHooks::get().setReloginPending();
        OverlayHooks::get().showReconnecting();
    }
}

void OSocket::connect() {
    close();
    startThread();
}

void OSocket::startThread() {
    OState& state = *OState::getInstance();
    ++state.connectAttempts;
    connection_ = std::make_unique<TcpConnection>(state.server.host, state.server.port);
    traffic_.isConnecting = true;
    keepAlive_.onDataReceived();
}

void OSocket::close() {
    connection_.reset();
    cutter_ = {};
    inQueue_.clear();
    outQueue_.clear();
    traffic_ = {};
    ended_ = false;
}

bool OSocket::isConnected() const {
    return connection_ && connection_->state() == TcpConnection::State::Connected;
}

void OSocket::sendMessage(Command command, const Data& payload) {
    if (isConnected()) outQueue_.push_back(buildFrame(command, payload));
}

Data OSocket::buildFrame(Command command, const Data& payload) const {
    const Int32 length{kRequestHeaderBytes + payload.size()};
    return DataOutChim::of(length, Int16{command}, Int32{echo_}, Int32{0}, Int16{0}, RawBytes{payload})
        .getBytes();
}

OSocket::Traffic OSocket::traffic() {
    receive();
    traffic_.framesToWrite = outQueue_.size();
    traffic_.framesToDispatch = inQueue_.size();
    return traffic_;
}

void OSocket::tick(float) {
    flushOutgoing();
    // The dispatcher deals with a failing handler. For anything else the id helps whoever takes the
    // complaint.
    if (!engine::guarded([this] { processIncoming(); })) {
        OverlayHooks::get().showMessage(std::to_string(static_cast<int>(lastCommand_)));
    }
}

void OSocket::flushOutgoing() {
    for (; !outQueue_.empty(); outQueue_.pop_front()) {
        if (!isConnected()) continue;
        connection_->send(std::move(outQueue_.front()));
        keepAlive_.onFrameSent();
        ++traffic_.framesWritten;
    }
}

void OSocket::receive() {
    if (!connection_) return;
    // The state is read first, so that the last words of a server that hangs up are not lost.
    const TcpConnection::State state = connection_->state();
    const Data bytes = connection_->takeReceived();
    const bool isConnected = state == TcpConnection::State::Connected;
    if (!bytes.empty() || (isConnected && traffic_.isConnecting)) keepAlive_.onDataReceived();

    traffic_.bytesReceived += bytes.size();
    cutter_.append(bytes);
    while (true) {
        std::optional<Data> frame = cutter_.next();
        if (!frame) break;
        inQueue_.push_back(std::move(*frame));
        ++traffic_.framesReceived;
    }

    if (state == TcpConnection::State::Ended || cutter_.isBroken()) {
        connection_.reset();
        ended_ = true;
    }
    traffic_.isConnected = connection_ && isConnected;
    traffic_.isConnecting = connection_ && !isConnected;
}

void OSocket::processIncoming() {
    receive();
    // A handler may close the connection, which empties the queue.
    while (!inQueue_.empty()) {
        Data frame = std::move(inQueue_.front());
        inQueue_.pop_front();
        dispatchMessage(std::move(frame));
    }
    watchConnection();
}

void OSocket::dispatchMessage(Data frame) {
    DantaInChim message(std::move(frame));
    const MessageHeader header = MessageHeader::read(message);
    // A frame too short for its header still sets both: its missing fields read -1, and the server expects
    // that -1 back in the next request.
    lastCommand_ = header.command;
    echo_ = header.echo;
    if (message.ranShort()) return;
    Dispatcher::getInstance()->dispatch(header.command, message);
}

void OSocket::watchConnection() {
    OState& state = *OState::getInstance();
    if (state.connectRequested) {
        state.connectRequested = false;
        return connect();
    }
    if (ended_ && !state.inBackground) return reconnect();

    switch (state.inBackground ? keepAlive_.tickInBackground() : keepAlive_.tick()) {
        case KeepAlive::Verdict::Fine: break;
        case KeepAlive::Verdict::Ping: sendPing(); break;
        case KeepAlive::Verdict::Lost: reconnect(); break;
    }
}

// The server also answers every ping with a greeting, which is why the logins here act only when one is
// pending.
void OSocket::onServerHello(DantaInChim& message) {
    OState& state = *OState::getInstance();
    state.applyServerHour(message.readUnsignedByte(), state.configured);
    if (!state.configured) return sendHello();
    if (state.isDownloading()) return;

    Stage& stage = *Stage::getInstance();
    if (stage.getScreen() == Screen::Loading) return stage.showLogin();
    if (state.isMiniGameMode()) return;
    if (stage.getScreen() == Screen::Login) {
        ScreenHooks::get().autoLogin();
    } else {
        UserHooks::get().loginWithSavedAccount();
    }
}

void OSocket::sendHello() {
    const OState& state = *OState::getInstance();
    const auto hello =
        DataOutChim::of(Int32{OState::helloValue1}, Byte{OState::helloValue2}, Int32{OState::clientVersion},
                        getDeviceId(), Byte{state.savedHelloNumber}, state.savedHelloText);
    sendMessage(Command::Hello, hello.getBytes());
}

}  // namespace kovrane
