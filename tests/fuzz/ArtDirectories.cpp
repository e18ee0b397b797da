#include "tests/fuzz/ArtDirectories.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace kovrane::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;

// A hard link costs the client's many look-ups less than a symbolic one, which serves where the served files
// lie on another file system.
void link(const fs::path& served, const fs::path& link) {
    std::error_code elsewhere;
    fs::create_hard_link(served, link, elsewhere);
    if (elsewhere) fs::create_symlink(served, link);
}

bool onOneFileSystem(const fs::path& one, const fs::path& other) {
    struct stat first {};
    struct stat second {};
    return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev;
}

}  // namespace

ArtDirectories::ArtDirectories(const fs::path& served, std::vector<fs::path> directories) : served_(served) {
    fs::create_directories(directories.front());
    // Where the directories lie on another file system than the served files, a copy beside them lets each
    // picture be a hard link all the same.
    if (!onOneFileSystem(served, directories.front())) {
        served_ = directories.front().parent_path() / "served";
        fs::create_directories(served_);
        fs::copy(served, served_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const auto& entry : fs::directory_iterator(served_)) {
        if (entry.is_regular_file()) art_.insert(entry.path().filename().string());
    }
    changes_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (fs::path& path : directories) {
        fs::create_directories(path);
        Directory& directory = directories_.emplace_back(Directory{.path = std::move(path)});
        if (changes_ >= 0) directory.watch = inotify_add_watch(changes_, directory.path.c_str(), kChanges);
        restore(directories_.size() - 1);
    }
}

ArtDirectories::~ArtDirectories() {
    if (changes_ >= 0) ::close(changes_);
}

void ArtDirectories::restore(std::size_t index) {
    takeChanges();
    Directory& directory = directories_[index];
    if (directory.unknown || directory.watch < 0) {
        layOutAgain(directory);
    } else {
        for (const std::string& name : directory.changed) putBack(directory, name);
    }
    // What was just done here is no change of the client's. Nothing else writes between visits.
    takeChanges();
    directory.changed.clear();
    directory.unknown = false;
}

void ArtDirectories::takeChanges() {
    if (changes_ < 0) return;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    for (ssize_t length; (length = ::read(changes_, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            for (Directory& directory : directories_) {
                if (event.mask & IN_Q_OVERFLOW) directory.unknown = true;
                if (event.wd == directory.watch && event.len > 0) directory.changed.insert(name);
            }
        }
    }
}

// Every file is looked at, so this serves whatever happened.
void ArtDirectories::layOutAgain(const Directory& directory) const {
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(directory.path)) {
        const bool linked = entry.is_symlink() || (entry.is_regular_file() && entry.hard_link_count() > 1);
        if (linked && art_.contains(entry.path().filename().string())) {
            ++kept;
        } else {
            fs::remove_all(entry.path());
        }
    }
    if (kept == art_.size()) return;
    for (const std::string& name : art_) {
        if (!fs::exists(fs::symlink_status(directory.path / name)))
            link(served_ / name, directory.path / name);
    }
}

void ArtDirectories::putBack(const Directory& directory, const std::string& name) const {
    const fs::path path = directory.path / name;
    std::error_code gone;
    fs::remove_all(path, gone);
    if (art_.contains(name)) link(served_ / name, path);
}

}  // namespace kovrane::fuzz
