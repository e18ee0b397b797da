#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/Eventually.h"

namespace engine {
namespace {

// env(1) edits the environment, because the forked copy of a process with threads must not allocate.
std::vector<std::string> withEnvironment(const std::vector<std::string>& command,
                                         const std::vector<std::string>& environment) {
    std::vector<std::string> words{"/usr/bin/env"};
    for (const std::string& entry : environment) {
        const bool removes = entry.find('=') == std::string::npos;
        words.insert(removes ? words.begin() + 1 : words.end(), removes ? "--unset=" + entry : entry);
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> words = withEnvironment(command, environment);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    terminate();
    if (!status_) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(output_);
}

std::string ChildProcess::builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds patience) {
    pollfd readable{.fd = output_, .events = POLLIN};
    const int timeout = static_cast<int>(patience.count());
    for (char byte; poll(&readable, 1, timeout) == 1 && read(output_, &byte, 1) == 1; partLine_ += byte) {
        if (byte == '\n') return std::exchange(partLine_, {});
    }
    return std::nullopt;
}

std::optional<int> ChildProcess::wait() {
    int status = 0;
    if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) status_ = status;
    if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

std::optional<int> ChildProcess::terminate() {
    if (!status_) kill(id_, SIGTERM);
    return wait();
}

}  // namespace engine
