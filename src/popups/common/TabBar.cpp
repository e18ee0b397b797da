#include "popups/common/TabBar.h"

#include "ui/ButtonBuilders.h"

namespace kovrane {

OImageButton* TabBar::addTab(int id, const ImageFile& normal, const ImageFile& selected, Vec2 position,
                             ClickCallback onClick) {
    OImageButton* tab = Utils::createImageButton(this, normal, selected, position, std::move(onClick));
    tabs_.emplace_back(id, tab);
    return tab;
}

void TabBar::select(int id) {
    selected_ = id;
    for (const auto& [tabId, tab] : tabs_) {
        tab->setState(tabId == id ? ButtonState::Selected : ButtonState::Normal);
    }
}

}  // namespace kovrane
