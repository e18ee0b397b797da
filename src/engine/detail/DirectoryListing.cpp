#include "engine/detail/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// The most that one entry of a listing takes: its header and a name of the greatest length.
constexpr std::size_t kLargestRecord = sizeof(dirent64) + 8;

const dirent64& recordAt(const char* at) {
    return *reinterpret_cast<const dirent64*>(at);
}

std::uint64_t eightBytesAt(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// A hash of a file name, taken eight bytes at a time: names are short, so it costs little more than reading
// the name once.
std::size_t hashOfName(std::string_view name) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    std::uint64_t hash = name.size();
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    };
    const char* at = name.data();
    std::size_t left = name.size();
    for (; left >= 8; left -= 8, at += 8) mix(eightBytesAt(at));
    if (left > 0 && name.size() >= 8) {
        // The last eight bytes, some of them taken again.
        mix(eightBytesAt(name.data() + name.size() - 8));
    } else if (left > 0) {
        std::uint64_t word = 0;
        for (std::size_t byte = 0; byte < left; ++byte) {
            word |= std::uint64_t{static_cast<unsigned char>(at[byte])} << (8 * byte);
        }
        mix(word);
    }
    return static_cast<std::size_t>(hash);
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

DirectoryListing::DirectoryListing(int directory) {
    if (directory < 0) return;
    // Room for a few hundred names in one call; a larger directory takes more.
    std::size_t capacity = 32 * 1024;
    std::size_t used = 0;
    records_ = std::make_unique_for_overwrite<char[]>(capacity);
    for (;;) {
        if (capacity - used < kLargestRecord) {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
            std::copy_n(records_.get(), used, larger.get());
            records_ = std::move(larger);
            capacity *= 2;
        }
        const ssize_t read = ::getdents64(directory, records_.get() + used, capacity - used);
        if (read == 0) break;
        if (read < 0) {
            if (errno == EINTR) continue;
            records_.reset();
            return;
        }
        used += static_cast<std::size_t>(read);
    }
    std::size_t count = 0;
    for (std::size_t at = 0; at < used; at += recordAt(records_.get() + at).d_reclen) ++count;
    // At most half full, so that a look-up seldom goes past its first slot.
    slots_.resize(std::bit_ceil(2 * count + 1));
    for (std::size_t at = 0; at < used;) {
        const dirent64& record = recordAt(records_.get() + at);
        const std::string_view name = record.d_name;
        slots_[slotOf(name)] = {name, record.d_type == DT_REG ? Entry::PlainFile : Entry::Other};
        at += record.d_reclen;
    }
    read_ = true;
}

DirectoryListing::Entry DirectoryListing::find(std::string_view name) const {
    return name.empty() || !read_ ? Entry::Missing : slots_[slotOf(name)].entry;
}

std::size_t DirectoryListing::slotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOfName(name) & mask;
    while (!slots_[slot].name.empty() && slots_[slot].name != name) slot = (slot + 1) & mask;
    return slot;
}

}  // namespace engine
