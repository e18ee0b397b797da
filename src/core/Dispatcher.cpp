#include "core/Dispatcher.h"

#include <algorithm>
#include <exception>

namespace kovrane {

MessageHeader MessageHeader::read(DantaInChim& message) {
    const MessageHeader header{.command = Command{message.readShort()}, .echo = message.readInt()};
    message.readInt();  // Reserved.
    return header;
}

Dispatcher::Dispatcher() {
    // The client registers about 140, so it fills them without moving them.
    constexpr std::size_t kUsualCount = 160;
    slots_.reserve(kUsualCount);
    handlers_.reserve(kUsualCount);
}

void Dispatcher::on(Command command, Handler handler) {
    const auto place = std::ranges::lower_bound(slots_, command, {}, &Slot::command);
    if (place != slots_.end() && place->command == command) {
        handlers_[place->handler] = std::move(handler);
        return;
    }
    // The handler goes in first, so that a slot never points past the handlers when growing fails.
    handlers_.push_back(std::move(handler));
    slots_.insert(place, {command, static_cast<std::uint32_t>(handlers_.size() - 1)});
}

bool Dispatcher::dispatch(Command command, DantaInChim& message) {
    const auto found = std::ranges::lower_bound(slots_, command, {}, &Slot::command);
    if (found == slots_.end() || found->command != command) return false;
    // The handler may register others, even one in its own place, so it runs on a copy.
    const Handler handler = handlers_[found->handler];
    try {
        handler(message);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kovrane
