#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace kovrane::fuzz {

// Writable directories that hold the served art, as the client leaves them once it has downloaded everything.
// Each file is a link to the served one, or to a copy of it on the directories' own file system. Between
// visits a directory is put back as it was laid out, and only what changed in it is looked at: the kernel
// names it, since looking at each of the many files every time would cost more than the rest of a visit.
class ArtDirectories {
public:
    ArtDirectories(const std::filesystem::path& served, std::vector<std::filesystem::path> directories);
    ~ArtDirectories();
    ArtDirectories(const ArtDirectories&) = delete;
    ArtDirectories& operator=(const ArtDirectories&) = delete;

    const std::filesystem::path& path(std::size_t index) const { return directories_[index].path; }
    // Removes what the client wrote there since, and links again each picture that it removed or replaced.
    void restore(std::size_t index);

private:
    struct Directory {
        std::filesystem::path path;
        int watch = -1;
        std::unordered_set<std::string> changed;
        // When the kernel lost count, or could not watch.
        bool unknown = true;
    };

    void takeChanges();
    void layOutAgain(const Directory& directory) const;
    void putBack(const Directory& directory, const std::string& name) const;

    std::filesystem::path served_;
    std::unordered_set<std::string> art_;
    std::vector<Directory> directories_;
    int changes_ = -1;
};

}  // namespace kovrane::fuzz
