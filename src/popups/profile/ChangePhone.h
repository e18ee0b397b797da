#pragma once

#include "popups/profile/AccountForm.h"

namespace kovrane {

// The form that changes the phone number alone. It closes without waiting for the answer.
class ChangePhone : public AccountForm {
public:
    ChangePhone();

private:
    void submit();

    RefPtr<engine::EditBox> phone_;
};

}  // namespace kovrane
