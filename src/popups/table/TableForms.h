#pragma once

#include "popups/common/TitledBox.h"

namespace kovrane {

// A box that says that its feature is not available.
class UnavailableBox : public TitledBox {
public:
    static constexpr Size kSize{460, 160};

    // A higher box leaves room below the sentence.
    explicit UnavailableBox(const std::string& title, Size size = kSize);
};

// Tables are created and set up by the server alone, so these two have no form.
class NewBoard : public UnavailableBox {
public:
    NewBoard() : UnavailableBox("New table") {}
};

class SetupBoard : public UnavailableBox {
public:
    SetupBoard() : UnavailableBox("Table settings") {}
};

}  // namespace kovrane
