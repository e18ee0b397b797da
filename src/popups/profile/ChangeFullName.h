#pragma once

#include "popups/profile/AccountForm.h"

namespace kovrane {

// Asks a user who has no display name for one. It stays until the server answers.
class ChangeFullName : public AccountForm {
public:
    ChangeFullName();

private:
    void submit();

    RefPtr<engine::EditBox> name_;
};

}  // namespace kovrane
