#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Data.h"

namespace engine {

// What tells one version of a file from the next: every file that is written anew gets a time of its own.
struct FileVersion {
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

// An existing file, by the path that fullPathForFilename gives it.
struct FoundFile {
    std::string path;
    FileVersion version;
};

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

// Finds and reads the shipped files, and writes into the program's own directory. The shipped files are the
// program's own and do not change while it runs, so their directory is listed once, when it is set, and a
// name is looked for there in memory first.
class FileUtils {
public:
    static FileUtils* getInstance();

    // An empty `writableDirectory` means the user's: "kovrane" under XDG_DATA_HOME.
    explicit FileUtils(const std::string& writableDirectory);

    // The absolute path of an existing file, or "". A relative name is looked for among the shipped files.
    std::string fullPathForFilename(const std::string& name) const;
    // As fullPathForFilename, with the version of the file that it found.
    std::optional<FoundFile> findFile(const std::string& name) const;
    // False for "" and for directories.
    bool isFileExist(std::string_view name) const;
    // isFileExist(directory + name), without making that name.
    bool isFileExist(std::string_view directory, std::string_view name) const;
    // Empty when the file cannot be read.
    Data getDataFromFile(const std::string& name) const;

    // Both end in "/".
    const std::string& getWritablePath() const { return writablePath_; }
    const std::string& getResourcePath() const { return resourcePath_; }
    // Looks for the shipped files in `directory` instead of "resources" beside the executable.
    void setResourcePath(const std::string& directory);

    // Replaces the file in one step, so that nobody ever reads a part of it, and makes missing directories.
    // Only the owner may read the result. On failure an earlier file stays as it was.
    static bool writeDataToFile(std::span<const std::uint8_t> data, const std::string& fullPath);

    // Whether `name` names a file, and one that lies inside whatever directory it is appended to.
    static bool isConfinedName(std::string_view name);

private:
    struct Located;
    // Where `directory` + `name` lies: a relative path lies among the shipped files.
    Located locate(std::string_view directory, std::string_view name) const;
    void openResourceDirectory();

    std::string writablePath_;
    std::string resourcePath_;
    OpenDirectory writableDirectory_;
    OpenDirectory resourceDirectory_;
    DirectoryListing shippedFiles_;
};

// Answers isFileExist(directory + name) for many names, reading the directory once: a name that it lists as a
// plain file needs no further look, and only the others are looked up one by one. A listed file that is
// removed later would still be found, so it is kept only while nothing removes files there.
class DirectoryFiles {
public:
    // `directory` is absolute and ends in "/".
    explicit DirectoryFiles(std::string directory);
    DirectoryFiles(const DirectoryFiles&) = delete;
    DirectoryFiles& operator=(const DirectoryFiles&) = delete;

    // Whether the directory listed `name` as a plain file, which isFileExist then finds without a look-up.
    bool listsFile(std::string_view name) const;
    bool isFileExist(std::string_view name) const;

private:
    std::string directory_;
    DirectoryListing listing_;
};

}  // namespace engine
