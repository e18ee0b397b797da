#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// Finds and reads the shipped files, and writes into the program's own directory. The shipped files are the
// program's own and do not change while it runs, so their directory is listed once, when it is set, and a
// name is looked for there in memory first.
class FileUtils {
public:
    static FileUtils* getInstance();

    // An empty `writableDirectory` means the user's: "kovrane" under XDG_DATA_HOME.
    explicit FileUtils(const std::string& writableDirectory);
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;
    ~FileUtils();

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

    struct Directories;

    std::string writablePath_;
    std::string resourcePath_;
    std::unique_ptr<Directories> directories_;
};

}  // namespace engine
