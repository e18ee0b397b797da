#include "core/Dispatcher.h"

#include <exception>

namespace kovrane {

MessageHeader MessageHeader::read(DantaInChim& message) {
    const MessageHeader header{.command = Command{message.readShort()}, .echo = message.readInt()};
    message.readInt();  // Reserved.
    return header;
}

void Dispatcher::on(Command command, Handler handler) {
    handlers_[command] = std::move(handler);
}

bool Dispatcher::dispatch(Command command, DantaInChim& message) {
    const auto found = handlers_.find(command);
    if (found == handlers_.end()) return false;
    // The handler may register another in its own place, so it runs on a copy.
    const Handler handler = found->second;
    try {
        handler(message);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kovrane
