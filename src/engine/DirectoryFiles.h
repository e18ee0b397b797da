#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DirectoryListing;

// Answers, for many names, whether each is a file of one directory, reading the directory once: a name that
// it lists as a plain file needs no further look, and only the others are looked up one by one. A listed file
// that is removed later would still be found, so it is kept only while nothing removes files there.
class DirectoryFiles {
public:
    // `directory` is absolute and ends in "/".
    explicit DirectoryFiles(std::string directory);
    DirectoryFiles(const DirectoryFiles&) = delete;
    DirectoryFiles& operator=(const DirectoryFiles&) = delete;
    ~DirectoryFiles();

    // Whether `name` is a file that lies inside the directory, as FileUtils::isFileExist(directory, name)
    // finds it. A name that would lead out of the directory names none of its files and is not looked up.
    bool isFileExist(std::string_view name) const;

private:
    std::string directory_;
    std::unique_ptr<const DirectoryListing> listing_;
};

}  // namespace engine
