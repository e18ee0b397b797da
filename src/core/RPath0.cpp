#include "core/RPath0.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/TableObserver.h"
#include "engine/FileUtils.h"

namespace kovrane {
namespace {

std::string_view entryAt(PathId id) {
    return RPath0::getInstance()->entries[static_cast<std::size_t>(id)];
}

// Reports an id that the table lacks.
std::string_view pathEntry(PathId id) {
    const std::string_view name = entryAt(id);
    if (name.empty()) TableObserver::get().onEmptyPath(id);
    return name;
}

std::optional<std::string> locate(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::array<std::string_view, 3> folders{
        {{}, entryAt(PathId::ResourceFolder), files->getWritablePath()}};
    for (const std::string_view folder : folders) {
        if (!files->isFileExist(folder, name)) continue;
        std::string found;
        found.reserve(folder.size() + name.size());
        found.append(folder).append(name);
        return found;
    }
    return std::nullopt;
}

}  // namespace

std::string getPath(PathId id) {
    return std::string(pathEntry(id));
}

std::string resolveResourcePath(std::string_view name) {
    if (auto found = locate(name)) return *std::move(found);
    if (!name.empty()) TableObserver::get().onMissingFile(std::string(name));
    return resolveSavePath(entryAt(PathId::Fallback));
}

std::string resolveSavePath(std::string_view name) {
    if (auto found = locate(name)) return *std::move(found);
    return std::string(name);
}

std::string imagePath(PathId id) {
    return resolveResourcePath(pathEntry(id));
}

bool isInWritablePath(const std::string& name) {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->isFileExist(files->getWritablePath(), name);
}

}  // namespace kovrane
