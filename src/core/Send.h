#pragma once

#include <stdexcept>

#include "core/Command.h"
#include "core/DataOutChim.h"
#include "core/Seam.h"

namespace kovrane {

// Where requests go: to the connection in the client, to a recorder in tests.
class Outbox : public Seam<Outbox> {
public:
    virtual void sendMessage(Command, const engine::Data& /*payload*/) {}
};

// Sends a request made of the fields in order: send(Command::JoinBoardAtSeat, Int32{id}, Byte{seat}).
// The request is lost when the connection is down.
template <class... Fields>
void send(Command command, const Fields&... fields) {
    try {
        Outbox::get().sendMessage(command, DataOutChim::of(fields...).getBytes());
    } catch (const std::length_error&) {
        // A request whose text does not fit is dropped whole; a cut text would say something else.
    }
}

}  // namespace kovrane
