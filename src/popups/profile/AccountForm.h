#pragma once

#include "core/RText.h"
#include "popups/common/PopupFrame.h"
#include "ui/OPopup.h"

namespace kovrane {

// A form that changes something about the user's account.
class AccountForm : public PopupFrame {
public:
    using PopupFrame::PopupFrame;

    void close() { closePopup(); }

protected:
    // The stretched centre of the forms' field pictures.
    static constexpr Rect kFieldInsets{6, 6, 39, 33};

    // Says what is wrong, over the form, which keeps what was typed.
    void complain(TextId complaint) { OPopup::createOn(this, getText(complaint)); }
};

}  // namespace kovrane
