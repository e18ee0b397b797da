#include "engine/DirectoryFiles.h"

#include <fcntl.h>

#include <utility>

#include "engine/FileUtils.h"
#include "engine/detail/DirectoryListing.h"

namespace engine {

DirectoryFiles::DirectoryFiles(std::string directory)
    : directory_(std::move(directory)),
      listing_(std::make_unique<const DirectoryListing>(AT_FDCWD, directory_.c_str())) {}

DirectoryFiles::~DirectoryFiles() = default;

bool DirectoryFiles::isFileExist(std::string_view name) const {
    // A link or an entry of unknown kind is left to the look-up, as is whatever came after the listing.
    if (listing_->find(name) == DirectoryListing::Entry::PlainFile) return true;
    return FileUtils::isConfinedName(name) && FileUtils::getInstance()->isFileExist(directory_, name);
}

}  // namespace engine
