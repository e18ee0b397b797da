#include "core/RPath0.h"

#include <optional>

#include "core/TableObserver.h"
#include "engine/FileUtils.h"

namespace kovrane {
namespace {

std::string entryAt(PathId id) {
    const auto& entries = RPath0::getInstance()->entries;
    const auto index = static_cast<std::size_t>(id);
    return index < entries.size() ? entries[index] : std::string();
}

std::optional<std::string> locate(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const std::string& folder :
         {std::string(), entryAt(PathId::ResourceFolder), files->getWritablePath()}) {
        if (files->isFileExist(folder + name)) return folder + name;
    }
    return std::nullopt;
}

}  // namespace

std::string getPath(PathId id) {
    std::string name = entryAt(id);
    if (name.empty()) TableObserver::get().onEmptyPath(id);
    return name;
}

std::string resolveResourcePath(const std::string& name) {
    if (auto found = locate(name)) return *std::move(found);
    if (!name.empty()) TableObserver::get().onMissingFile(name);
    return resolveSavePath(entryAt(PathId::Fallback));
}

std::string resolveSavePath(const std::string& name) {
    return locate(name).value_or(name);
}

std::string imagePath(PathId id) {
    return resolveResourcePath(getPath(id));
}

bool isInWritablePath(const std::string& name) {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->isFileExist(files->getWritablePath() + name);
}

}  // namespace kovrane
