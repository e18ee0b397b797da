#pragma once

#include <set>
#include <string>

#include "core/TableObserver.h"

namespace kovrane {

// Notes every text, path and file that is asked for in vain, such as "text 12".
class MissingLookups : public TableObserver {
public:
    explicit MissingLookups(std::set<std::string>& notes) : notes_(notes) {}

    void onEmptyText(TextId id) override { notes_.insert("text " + std::to_string(static_cast<int>(id))); }
    void onEmptyPath(PathId id) override { notes_.insert("path " + std::to_string(static_cast<int>(id))); }
    void onMissingFile(const std::string& name) override { notes_.insert("file " + name); }

private:
    std::set<std::string>& notes_;
};

}  // namespace kovrane
