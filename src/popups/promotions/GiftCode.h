#pragma once

#include "popups/common/PopupFrame.h"

namespace kovrane {

// Redeems a gift code, which travels exactly as it was typed.
class GiftCode : public PopupFrame {
public:
    GiftCode();

    void submit();

private:
    RefPtr<engine::EditBox> codeBox_;
};

}  // namespace kovrane
