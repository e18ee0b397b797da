#pragma once

#include "core/ComposeText.h"
#include "ui/OPopup.h"

namespace kovrane {

// Shows the parts, joined as by composeText, in a message box with one button.
template <class... Parts>
void showMessageBox(const Parts&... parts) {
    OPopup::create(composeText(parts...));
}

}  // namespace kovrane
