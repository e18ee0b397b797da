#include "core/RText.h"

#include "core/TableObserver.h"

namespace kovrane {

std::string getText(TextId id) {
    const auto& entries = RText::getInstance()->entries;
    const auto index = static_cast<std::size_t>(id);
    if (index < entries.size() && !entries[index].empty()) return entries[index];
    if (id != TextId::Empty) TableObserver::get().onEmptyText(id);
    return {};
}

}  // namespace kovrane
