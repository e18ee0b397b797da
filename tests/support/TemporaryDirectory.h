#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace engine {

inline std::string makeTemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "kovrane-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    return path + "/";
}

// An empty directory that is removed, with all that it holds, when the test ends.
class TemporaryDirectory {
public:
    TemporaryDirectory() = default;
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // Ends in a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_ = makeTemporaryDirectory();
};

// The files anywhere under `directory`, named from there.
inline std::set<std::string> filesUnder(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(directory));
    }
    return names;
}

}  // namespace engine
