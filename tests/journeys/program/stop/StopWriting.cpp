// Preloaded into the client, this stops it halfway through its first write of a file that is still being
// written (a name that begins with ".partial-") in the directory that KOVRANE_STOP_WRITING_IN names. The
// process stays stopped until a test kills it, which places the death in the middle of a save.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Write = ssize_t (*)(int, const void*, size_t);

bool isPartialFileIn(int file, const char* directory) {
    std::error_code error;
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
    return !error && path.parent_path() == directory && path.filename().string().starts_with(".partial-");
}

}  // namespace

extern "C" ssize_t write(int file, const void* data, size_t size) {
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    static const char* const directory = std::getenv("KOVRANE_STOP_WRITING_IN");
    static std::atomic<bool> hasStopped = false;
    if (!directory || size < 2 || !isPartialFileIn(file, directory) || hasStopped.exchange(true)) {
        return next(file, data, size);
    }
    const ssize_t written = next(file, data, size / 2);
    std::raise(SIGSTOP);
    return written;
}
