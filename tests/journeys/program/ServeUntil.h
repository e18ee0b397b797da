#pragma once

#include "standin/Server.h"
#include "tests/support/Eventually.h"

namespace kovrane {

// Answers a client that runs in real time, in a process of its own, until the condition holds.
[[nodiscard]] inline bool serveUntil(standin::Server& server, const std::function<bool()>& condition) {
    return engine::eventually([&] {
        server.link().wait(0.01);
        server.poll();
        return condition();
    });
}

}  // namespace kovrane
