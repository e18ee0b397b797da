#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Command.h"
#include "core/DantaInChim.h"
#include "core/Singleton.h"

namespace kovrane {

// What a received message holds in front of its payload.
struct MessageHeader {
    Command command;
    // The server expects the last one of these back in every request.
    std::int32_t echo;

    // Leaves the message at its payload.
    static MessageHeader read(DantaInChim& message);
};

// Hands each received message to the one handler that is registered for its command.
class Dispatcher : public Singleton<Dispatcher> {
public:
    using Handler = std::function<void(DantaInChim&)>;

    Dispatcher();

    // Replaces the command's earlier handler.
    void on(Command command, Handler handler);

    // Routes to a singleton, looked up anew for each message: on(Command::BoardList, &ORoom::onBoardList).
    template <class T>
    void on(Command command, void (T::*operation)(DantaInChim&)) {
        on(command, [operation](DantaInChim& message) { (T::getInstance()->*operation)(message); });
    }

    // The message stands at its payload. One without a handler is ignored, and a handler that throws loses
    // only the rest of its own message. Answers whether a handler ran to its end.
    bool dispatch(Command command, DantaInChim& message);

private:
    struct Slot {
        Command command;
        std::uint32_t handler;
    };
    // In the order of their commands, one each. They only point into handlers_, so that keeping them in order
    // moves no handler.
    std::vector<Slot> slots_;
    std::vector<Handler> handlers_;
};

}  // namespace kovrane
