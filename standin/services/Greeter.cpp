#include "standin/services/Greeter.h"

namespace standin {

namespace {
constexpr CommandId kPing = 1;
constexpr CommandId kHello = 2;
constexpr CommandId kServerHello = 4097;
constexpr CommandId kServerConfig = 4098;
}  // namespace

Greeter::Greeter(Server& server) : server_(server) {
    server.on(kPing, [this](Reader&) { greet(); });
    server.on(kHello, [this](Reader&) { sendConfiguration(); });
}

void Greeter::greet() {
    server_.push(kServerHello, Writer().byte(server_.config().hour));
}

void Greeter::sendConfiguration() {
    server_.push(kServerConfig, server_.config().encode());
}

}  // namespace standin
