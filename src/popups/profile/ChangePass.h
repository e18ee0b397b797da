#pragma once

#include "popups/profile/AccountForm.h"

namespace kovrane {

// The form that changes the password. It stays until the server answers.
class ChangePass : public AccountForm {
public:
    ChangePass();

private:
    engine::EditBox* addPasswordField(int tag, TextId placeholder, float y);
    void submit();

    RefPtr<engine::EditBox> current_;
    RefPtr<engine::EditBox> wanted_;
    RefPtr<engine::EditBox> confirmation_;
};

}  // namespace kovrane
