#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Eventually.h"

namespace engine {

// A program that a test runs. It is stopped when this object or the test's process goes.
class ChildProcess {
public:
    // `environment` holds "NAME=value" entries to add; a bare "NAME" is taken out.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The full path of a program that was built along with the tests.
    static std::string builtProgram(const std::string& name);

    int id() const { return id_; }
    // The next line that it prints on either stream; nothing if it ends or stays silent for too long. What
    // has come of a line by then is kept for the next call.
    std::optional<std::string> readLine(std::chrono::milliseconds patience = kTestPatience);
    // Its exit status; nothing if a signal ended it or it does not end.
    std::optional<int> wait();
    // Asks it to end, as closing its window would, and waits.
    std::optional<int> terminate();

private:
    int id_ = -1;
    int output_ = -1;
    std::string partLine_;
    std::optional<int> status_;
};

}  // namespace engine
