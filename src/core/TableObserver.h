#pragma once

#include <string>

#include "core/PathId.h"
#include "core/Seam.h"
#include "core/TextId.h"

namespace kovrane {

// Told of every look-up that finds nothing, which is how tests notice a missing caption or picture.
class TableObserver : public Seam<TableObserver> {
public:
    // Never called for TextId::Empty.
    virtual void onEmptyText(TextId) {}
    virtual void onEmptyPath(PathId) {}
    // A file was named but found nowhere, so the fallback stands in for it.
    virtual void onMissingFile(const std::string& /*name*/) {}
};

}  // namespace kovrane
