#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/SmallVector.h"
#include "engine/detail/DirectoryListing.h"
#include "engine/detail/Services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a character does in a name that must stay inside its directory.
enum class CharacterKind : std::uint8_t { Plain, Slash, Forbidden };

// Begins the name of a file that is still being written.
constexpr std::string_view kPartialPrefix = ".partial-";

std::string asDirectory(const fs::path& path) {
    return (fs::absolute(path) / "").lexically_normal().string();
}

fs::path userDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

fs::path executableDirectory() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

// A path put together from pieces and ended by a NUL for the system, on the stack unless it is long. A NUL
// inside a piece ends the path there, as it would for any other call.
class JoinedPath {
public:
    JoinedPath(std::string_view first, std::string_view second, std::string_view third = {}) {
        chars_.reserve(first.size() + second.size() + third.size() + 1);
        for (const std::string_view piece : {first, second, third}) {
            if (!piece.empty()) chars_.append(piece.begin(), piece.end());
        }
        chars_.push_back('\0');
    }
    JoinedPath(const JoinedPath&) = delete;
    JoinedPath& operator=(const JoinedPath&) = delete;

    const char* c_str() const { return chars_.data(); }
    std::string_view view() const { return {chars_.data(), chars_.size() - 1}; }

private:
    SmallVector<char, 512> chars_;
};

// Links are followed, as for a file that is opened. `path` is relative to `directory`, if it is relative.
std::optional<struct stat> regularFile(int directory, const char* path) {
    struct stat status {};
    if (::fstatat(directory, path, &status, 0) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

FileVersion versionOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_size),
            std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool writeAll(int file, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t written = ::write(file, data.data(), data.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) data = data.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Fails when the file ends before `data` is full.
bool readAll(int file, std::span<std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t read = ::read(file, data.data(), data.size());
        if (read == 0 || (read < 0 && errno != EINTR)) return false;
        if (read > 0) data = data.subspan(static_cast<std::size_t>(read));
    }
    return true;
}

// A link to a directory is not one: the walk stays inside.
bool isDirectory(DIR* listing, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
    struct stat status {};
    return ::fstatat(::dirfd(listing), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

// A run that was killed in the middle of a write has left its temporary file behind. `directory` ends in "/".
void removePartialFiles(const std::string& directory) {
    DIR* const listing = ::opendir(directory.c_str());
    if (!listing) return;
    std::vector<std::string> below;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (isDirectory(listing, *entry)) {
            below.emplace_back(name);
        } else if (name.starts_with(kPartialPrefix)) {
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
        }
    }
    ::closedir(listing);
    for (const std::string& name : below) removePartialFiles(directory + name + '/');
}

// Whether the directory held open has been removed since, so that its path may name another one now.
bool isRemoved(int directory) {
    struct stat status {};
    return ::fstat(directory, &status) == 0 && status.st_nlink == 0;
}

}  // namespace

// The directories held open, and what the shipped one held when it was set.
struct FileUtils::Directories {
    OpenDirectory writable;
    OpenDirectory shipped;
    DirectoryListing shippedFiles;
};

// A path as the system is given it: relative to `directory` where that is one held open.
struct FileUtils::Located {
    // Where the path is looked up from.
    struct Base {
        int directory = AT_FDCWD;
        std::string_view prefix;
        bool mayBeRemade = false;
        const DirectoryListing* listing = nullptr;
    };

    // Not an aggregate, so that the path's buffer is not cleared before it is filled.
    Located(const Base& base, std::string_view first, std::string_view second, std::string_view third = {})
        : directory(base.directory),
          prefix(base.prefix),
          path(first, second, third),
          mayBeRemade(base.mayBeRemade),
          listing(base.listing) {}

    // AT_FDCWD when `path` is the whole path.
    int directory;
    // What comes before `path` in the whole path.
    std::string_view prefix;
    JoinedPath path;
    // The writable directory may be removed and made again while the client runs, by a player clearing it;
    // the shipped files are not.
    bool mayBeRemade;
    // What the directory held open is known to hold, where it is the shipped files'.
    const DirectoryListing* listing;
    // The whole path, where the directory held open was removed and the name is looked up from the root.
    std::string fromRoot;

    const char* name() const { return fromRoot.empty() ? path.c_str() : fromRoot.c_str(); }

    // Whether the path names a file, where the listing tells it without a look-up: a name that it lists as a
    // plain file is one, and nothing lies under a name that it lacks or under a plain file. Links, folders
    // and entries of unknown kind are looked up, and so is a path that leaves the directory.
    std::optional<bool> listedAsFile() const {
        if (!listing || !listing->isRead()) return std::nullopt;
        // The system reads the path up to a NUL.
        const std::string_view whole = path.c_str();
        const std::size_t slash = whole.find('/');
        const std::string_view first = whole.substr(0, slash);
        if (first == "." || first == "..") return std::nullopt;
        switch (listing->find(first)) {
            case DirectoryListing::Entry::Missing: return false;
            case DirectoryListing::Entry::PlainFile: return slash == std::string_view::npos;
            case DirectoryListing::Entry::Other: break;
        }
        return std::nullopt;
    }

    bool exists() {
        const std::optional<bool> listed = listedAsFile();
        return listed ? *listed : lookUp().has_value();
    }

    // Looked up only where the listing does not say that there is no such file.
    std::optional<struct stat> regularFile() {
        return listedAsFile() == std::optional(false) ? std::nullopt : lookUp();
    }

    // A directory made again where one held open was removed is found by its path, as before it was held.
    std::optional<struct stat> lookUp() {
        std::optional<struct stat> status = engine::regularFile(directory, name());
        if (status || !mayBeRemade || !isRemoved(directory)) return status;
        fromRoot = whole();
        directory = AT_FDCWD;
        return engine::regularFile(directory, name());
    }

    std::string whole() const {
        std::string result;
        result.reserve(prefix.size() + path.view().size());
        result.append(prefix).append(path.view());
        return result;
    }
};

FileUtils::Located FileUtils::locate(std::string_view directory, std::string_view name) const {
    const std::string_view head = directory.empty() ? name : directory;
    const Directories& held = *directories_;
    if (!head.starts_with('/')) {
        if (held.shipped.descriptor() < 0) return {{}, resourcePath_, directory, name};
        return {
            {.directory = held.shipped.descriptor(), .prefix = resourcePath_, .listing = &held.shippedFiles},
            directory,
            name};
    }
    // A path that begins with a directory held open is looked up from there, unless what follows begins with
    // "/" and so would not stay inside it.
    for (const auto& [path, open] :
         {std::pair<const std::string&, const OpenDirectory&>(writablePath_, held.writable),
          std::pair<const std::string&, const OpenDirectory&>(resourcePath_, held.shipped)}) {
        if (open.descriptor() < 0 || !head.starts_with(path)) continue;
        const std::string_view first = head.substr(path.size());
        const std::string_view second = directory.empty() ? std::string_view() : name;
        if ((first.empty() ? second : first).starts_with('/')) continue;
        const bool isWritable = &open == &held.writable;
        return {{.directory = open.descriptor(),
                 .prefix = path,
                 .mayBeRemade = isWritable,
                 .listing = isWritable ? nullptr : &held.shippedFiles},
                first,
                second};
    }
    return {{}, directory, name};
}

FileUtils* FileUtils::getInstance() {
    auto& files = services().files;
    if (!files) files = std::make_unique<FileUtils>("");
    return files.get();
}

FileUtils::FileUtils(const std::string& writableDirectory)
    : writablePath_(
          asDirectory(writableDirectory.empty() ? userDataHome() / "kovrane" : fs::path(writableDirectory))),
      resourcePath_(asDirectory(executableDirectory() / "resources")),
      directories_(std::make_unique<Directories>()) {
    std::error_code ignored;
    if (fs::create_directories(fs::path(writablePath_).parent_path(), ignored)) {
        fs::permissions(writablePath_, fs::perms::owner_all, ignored);
    }
    removePartialFiles(writablePath_);
    directories_->writable = OpenDirectory(writablePath_);
    openResourceDirectory();
}

FileUtils::~FileUtils() = default;

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    Located file = locate({}, name);
    return file.exists() ? file.whole() : std::string();
}

std::optional<FoundFile> FileUtils::findFile(const std::string& name) const {
    Located file = locate({}, name);
    const std::optional<struct stat> status = file.regularFile();
    if (!status) return std::nullopt;
    return FoundFile{file.whole(), versionOf(*status)};
}

bool FileUtils::isFileExist(std::string_view name) const {
    return isFileExist({}, name);
}

bool FileUtils::isFileExist(std::string_view directory, std::string_view name) const {
    return locate(directory, name).exists();
}

Data FileUtils::getDataFromFile(const std::string& name) const {
    Located located = locate({}, name);
    if (!located.regularFile()) return {};
    const int file = ::openat(located.directory, located.name(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    struct stat status {};
    Data data;
    if (::fstat(file, &status) == 0 && status.st_size > 0) {
        data.resize(static_cast<std::size_t>(status.st_size));
        if (!readAll(file, data)) data.clear();
    }
    ::close(file);
    return data;
}

void FileUtils::setResourcePath(const std::string& directory) {
    resourcePath_ = asDirectory(directory);
    openResourceDirectory();
}

void FileUtils::openResourceDirectory() {
    directories_->shipped = OpenDirectory(resourcePath_);
    directories_->shippedFiles = DirectoryListing(directories_->shipped.descriptor(), ".");
}

bool FileUtils::writeDataToFile(std::span<const std::uint8_t> data, const std::string& fullPath) {
    const fs::path directory = fs::path(fullPath).parent_path();
    const auto makeTemporary = [&directory](std::string& temporary) {
        temporary = directory / kPartialPrefix;
        temporary += "XXXXXX";
        return ::mkstemp(temporary.data());
    };
    // The folder mostly exists already, so it is made only when the file cannot be.
    std::string temporary;
    int file = makeTemporary(temporary);
    if (file < 0 && errno == ENOENT) {
        std::error_code ignored;
        fs::create_directories(directory, ignored);
        file = makeTemporary(temporary);
    }
    if (file < 0) return false;
    const bool written = writeAll(file, data);
    if (::close(file) == 0 && written && ::rename(temporary.c_str(), fullPath.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool FileUtils::isConfinedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // One look at each character: a backslash or a colon would lead elsewhere on Windows, a NUL would cut the
    // name short, and a part ".." leads out. Doubled slashes make empty parts, which lead nowhere.
    static constexpr auto kinds = [] {
        std::array<CharacterKind, 256> all{};
        for (std::size_t c = 0; c < ' '; ++c) all[c] = CharacterKind::Forbidden;
        all['\\'] = all[':'] = CharacterKind::Forbidden;
        all['/'] = CharacterKind::Slash;
        return all;
    }();
    std::size_t partStart = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const CharacterKind kind = kinds[static_cast<unsigned char>(name[at])];
        if (kind == CharacterKind::Plain) continue;
        if (kind == CharacterKind::Forbidden) return false;
        if (name.substr(partStart, at - partStart) == "..") return false;
        partStart = at + 1;
    }
    const std::string_view last = name.substr(partStart);
    return last != "." && last != "..";
}

}  // namespace engine
