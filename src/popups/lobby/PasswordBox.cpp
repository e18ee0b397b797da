#include "popups/lobby/PasswordBox.h"

#include "core/RText.h"
#include "model/ORoom.h"
#include "ui/Builders.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

constexpr Size kSize{396, 178};
constexpr Vec2 kCloseButtonPosition{366, 150};

constexpr TextId kTitle{24};
constexpr Vec2 kTitleCenter{198, 144};
constexpr int kTitleFontSize = 24;
constexpr Vec2 kPromptPosition{20, 80};
constexpr int kPromptFontSize = 20;
constexpr Color3B kTextColor{254, 247, 171};

constexpr Color3B kFieldColor{255, 213, 84};
constexpr int kPasswordField = 2;

constexpr PathId kSubmitButton{107};
constexpr Vec2 kSubmitPosition{122, 15};
constexpr TextId kWrongPassword{699};

}  // namespace

PasswordBox::PasswordBox() : PopupFrame(BoxLook{.size = kSize}) {
    addCloseButton(Closing::Remove, kCloseButtonPosition);
    Utils::createLabel(this, getText(kTitle), RFonts::kBold, kTextColor, kTitleFontSize, kTitleCenter,
                       anchor::kCenter);
    Utils::createLabel(this, getText(TextId::Password), RFonts::kRegular, kTextColor, kPromptFontSize,
                       kPromptPosition, anchor::kBottomLeft);
    field_ = addField({.background = PathId::BoxField,
                       .insets = {12, 12, 252, 16},
                       .fontSize = RFonts::kSize,
                       .placeholder = getText(TextId::Password),
                       .maxLength = 20,
                       .color = kFieldColor,
                       .placeholderColor = kFieldColor,
                       .password = true,
                       .size = {246, 36},
                       .position = {122, 74},
                       .tag = kPasswordField});
    setMainButton(Utils::createButton(this, kSubmitButton, kSubmitPosition, {this, &PasswordBox::submit}));
}

void PasswordBox::setBoard(int boardId, int seat, std::string password) {
    boardId_ = boardId;
    seat_ = seat;
    password_ = std::move(password);
}

void PasswordBox::submit() {
    if (field_->getText() != password_) {
        OPopup::create(getText(kWrongPassword));
    } else if (seat_ == kNoSeat) {
        ORoom::getInstance()->requestJoinBoard(boardId_);
    } else {
        ORoom::getInstance()->requestJoinBoardAtSeat(boardId_, seat_);
    }
    closePopup();
}

// The box is used again for the next table.
void PasswordBox::onExit() {
    PopupFrame::onExit();
    field_->setText({});
}

}  // namespace kovrane
