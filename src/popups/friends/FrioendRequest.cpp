#include "popups/friends/FrioendRequest.h"

#include "core/ComposeText.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr BoxLook kLook{.size = {605, 250}, .frame = PathId{61}, .insets = {65, 98, 473, 27}};
constexpr Color3B kTextColor{254, 247, 171};
constexpr Vec2 kFirstLinePosition{111, 140};
constexpr Vec2 kSecondLinePosition{111, 102};
constexpr Vec2 kDeclinePosition{185, 24};
constexpr Vec2 kAcceptPosition{363, 24};
constexpr int kMale = 1;

}  // namespace

FrioendRequest::FrioendRequest(FriendRequest request) : PopupFrame(kLook), request_(std::move(request)) {
    const auto addLine = [this](std::string text, Vec2 position) {
        Utils::createLabel(this, std::move(text), RFonts::kRegular, kTextColor, RFonts::kSize, position,
                           anchor::kLeft);
    };
    const TextId gender = request_.gender == kMale ? TextId::Male : TextId::Female;
    addLine(composeText(request_.name, TextId::WantsToBeFriend), kFirstLinePosition);
    addLine(composeText(TextId::Gender, TextId::Colon, TextId::Space, gender), kSecondLinePosition);

    Utils::createButton(this, PathId::DeclineButton, kDeclinePosition, {this, [this] { answer(false); }});
    Utils::createButton(this, PathId::AcceptButton, kAcceptPosition, {this, [this] { answer(true); }});
}

void FrioendRequest::answer(bool accept) {
    Ongvit::getInstance()->answerFriendRequest(accept, request_.userId, request_.name);
    closePopup();
}

}  // namespace kovrane
