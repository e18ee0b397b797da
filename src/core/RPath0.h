#pragma once

#include <string>
#include <string_view>

#include "core/PathId.h"
#include "core/Singleton.h"
#include "core/StringTable.h"

namespace kovrane {

// The table of picture and sound file names, empty until the configuration fills it.
class RPath0 : public Singleton<RPath0> {
public:
    StringTable entries;
};

// The file name as the server sent it; empty for an id outside the table.
std::string getPath(PathId id);

// Looks for a file under its own name, in the resource folder and among the downloads, in that order. When it
// is nowhere, resolveResourcePath answers the fallback file and resolveSavePath the name itself.
std::string resolveResourcePath(std::string_view name);
std::string resolveSavePath(std::string_view name);

// The file to load for an id: resolveResourcePath(getPath(id)).
std::string imagePath(PathId id);

// Whether the file has been downloaded.
bool isInWritablePath(const std::string& name);

}  // namespace kovrane
