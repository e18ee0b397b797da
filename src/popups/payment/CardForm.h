#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Types.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "ui/ButtonBase.h"
#include "ui/KeyScope.h"

namespace kovrane {

// Pays with a prepaid card: its two codes and the amount printed on it.
class CardForm : public engine::Node {
public:
    CardForm();

    // The card's operator, as chosen in the strip above the form.
    void setOption(std::optional<int> optionId) { optionId_ = optionId; }

    void onText(int field, const std::string& text) override;

private:
    // What the user is asked to confirm. New options may arrive before the answer does.
    struct Card {
        int optionId = 0;
        std::string firstCode;
        std::string secondCode;
        int amount = 0;
    };

    void showAmounts();
    void hideAmounts() { dropDown_->setVisible(false); }
    void selectAmount(int amount);
    void submitCard();
    void sendCard(const Card& card);

    std::optional<int> optionId_;
    int amount_ = 0;
    std::array<RefPtr<engine::EditBox>, 2> codeBoxes_;
    RefPtr<engine::Label> amountLabel_;
    RefPtr<LayerOption> dropDown_;
    // Return clicks the button that sends the form.
    KeyScope keys_{*this};
};

}  // namespace kovrane
