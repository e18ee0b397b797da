#pragma once

#include <gmock/gmock.h>

#include "core/OState.h"
#include "core/Stage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SettleNetwork.h"

namespace kovrane {

// The core on its stage, with the stand-in server at the other end of a network that takes no game time.
class NetworkFixture : public engine::EngineTest {
protected:
    NetworkFixture() {
        Stage::getInstance()->run();
        state().setServer(parseServerAddress(server.address()).value());
    }
    ~NetworkFixture() override { Stage::tearDown(); }

    static OState& state() { return *OState::getInstance(); }

    // Runs a node's schedule `times` times, `interval` being its length.
    void run(int times, float interval) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(settleNetwork(server));
            step(interval);
        }
        ASSERT_TRUE(settleNetwork(server));
    }

    standin::Server server;
};

}  // namespace kovrane
