#pragma once

#include <gmock/gmock.h>

#include "engine/Data.h"
#include "engine/Platform.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {

// The platform services alone, in an empty writable directory.
class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() { restart(); }
    ~PlatformFixture() override { shutDownPlatform(); }

    void restart() { resetPlatformForTest(directory_.path()); }
    std::string path(const std::string& name = {}) const { return directory_.path() + name; }
    static Data bytes(std::string_view text) { return {text.begin(), text.end()}; }

private:
    TemporaryDirectory directory_;
};

}  // namespace engine
