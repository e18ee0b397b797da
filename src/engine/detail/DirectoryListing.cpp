#include "engine/detail/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace engine {
namespace {

// The most that one entry of a reading takes: its header and a name of the greatest length.
constexpr std::size_t kLargestEntry = sizeof(dirent64) + 8;
// Room for a few hundred entries in one call; a larger directory takes more.
constexpr std::size_t kFirstRoom = 32 * 1024;

const dirent64& entryAt(const char* at) {
    return *reinterpret_cast<const dirent64*>(at);
}

}  // namespace

OpenDirectory::OpenDirectory(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

OpenDirectory::OpenDirectory(OpenDirectory&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

OpenDirectory& OpenDirectory::operator=(OpenDirectory&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

OpenDirectory::~OpenDirectory() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool DirectoryListing::read(int directory, const char* path) {
    // A descriptor of its own, so that one held open elsewhere is neither moved through nor closed.
    const int own = ::openat(directory, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return false;
    std::size_t room = kFirstRoom;
    std::size_t used = 0;
    entries_ = std::make_unique_for_overwrite<char[]>(room);
    bool failed = false;
    for (;;) {
        if (room - used < kLargestEntry) {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * room);
            std::copy_n(entries_.get(), used, larger.get());
            entries_ = std::move(larger);
            room *= 2;
        }
        const ssize_t bytes = ::getdents64(own, entries_.get() + used, room - used);
        if (bytes > 0) {
            used += static_cast<std::size_t>(bytes);
        } else if (bytes == 0 || errno != EINTR) {
            failed = bytes < 0;
            break;
        }
    }
    ::close(own);
    // The records have room for offsets of only so many bytes.
    if (failed || used > std::numeric_limits<std::uint32_t>::max()) {
        entries_.reset();
        return false;
    }
    std::size_t count = 0;
    for (std::size_t at = 0; at < used; at += entryAt(entries_.get() + at).d_reclen) ++count;
    records_.reserve(count);
    for (std::size_t at = 0; at < used; at += entryAt(entries_.get() + at).d_reclen) {
        const dirent64& entry = entryAt(entries_.get() + at);
        records_.push_back({.offset = static_cast<std::uint32_t>(entry.d_name - entries_.get()),
                            .size = static_cast<std::uint16_t>(std::strlen(entry.d_name)),
                            .entry = entry.d_type == DT_REG ? Entry::PlainFile : Entry::Other});
    }
    return true;
}

}  // namespace engine
