#pragma once

#include "popups/profile/AccountForm.h"

namespace kovrane {

// The form for the user's names, gender, birthday and phone number. It stays until the server answers.
class ChangeInfo : public AccountForm {
public:
    ChangeInfo();

private:
    struct Field;

    engine::EditBox* addLabelledField(const Field& field, const std::string& text, std::string placeholder);
    bool isMale() const;
    void toggleGender();
    void submit();

    RefPtr<engine::EditBox> surname_;
    RefPtr<engine::EditBox> givenName_;
    RefPtr<engine::EditBox> gender_;
    RefPtr<engine::EditBox> birthDate_;
    RefPtr<engine::EditBox> phone_;
};

}  // namespace kovrane
