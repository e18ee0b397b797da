#pragma once

#include <exception>

namespace engine {

// Runs a callback at the boundary between the engine and the program. One that fails costs only its own
// work: the frame, the touch or the message goes on. Answers whether it ran to its end.
template <class F>
bool guarded(F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace engine
