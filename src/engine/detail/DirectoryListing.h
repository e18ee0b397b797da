#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A directory held open, so that looking up a name in it walks only the name. Closed when it could not be
// opened.
class OpenDirectory {
public:
    OpenDirectory() = default;
    explicit OpenDirectory(const std::string& path);
    OpenDirectory(OpenDirectory&& other) noexcept;
    OpenDirectory& operator=(OpenDirectory&& other) noexcept;
    ~OpenDirectory();

    // -1 when closed.
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

// The entries of one directory as a single reading found them, looked up in memory. It knows the kind of an
// entry only where the directory tells it.
class DirectoryListing {
public:
    enum class Entry : std::uint8_t { Missing, PlainFile, Other };

    // Holds nothing, as for a directory that could not be read.
    DirectoryListing() = default;
    // Reads the directory held open as `directory`, which has not been read from before. Nothing is held when
    // it is closed (-1) or the reading fails part of the way.
    explicit DirectoryListing(int directory);

    bool isRead() const { return read_; }
    // What the directory holds under `name`, one part of a path. Missing also when nothing was read.
    Entry find(std::string_view name) const;

private:
    struct Slot {
        std::string_view name;
        Entry entry = Entry::Missing;
    };

    // The slot that holds `name`, or the free one where it would go.
    std::size_t slotOf(std::string_view name) const;

    // The records as the system gave them; the slots' names point into them.
    std::unique_ptr<char[]> records_;
    // By the hash of the name; no name is empty, so an empty one marks a free slot.
    std::vector<Slot> slots_;
    bool read_ = false;
};

}  // namespace engine
