#include "core/RText.h"

#include "core/TableObserver.h"

namespace kovrane {

std::string_view RText::find(TextId id) const {
    return entries[static_cast<std::size_t>(id)];
}

std::string getText(TextId id) {
    const std::string_view text = RText::getInstance()->find(id);
    if (text.empty() && id != TextId::Empty) TableObserver::get().onEmptyText(id);
    return std::string(text);
}

}  // namespace kovrane
