#include "ui/CurrentPopup.h"

namespace kovrane {

bool CurrentPopup::isShown() {
    return get() && get()->getParent();
}

bool CurrentPopup::tryCloseAndRequest() {
    if (!isShown()) return false;
    get()->tryCloseAndRequest();
    return true;
}

}  // namespace kovrane
