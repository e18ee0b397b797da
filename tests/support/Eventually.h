#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine {

// Far longer than anything should take, even on a machine busy with a parallel test run; only a failing test
// waits it out.
constexpr std::chrono::seconds kTestPatience{90};

// Waits, without moving the game's clock, for something that another thread brings about.
[[nodiscard]] inline bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kTestPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

}  // namespace engine
