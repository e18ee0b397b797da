// The server's news about the user's profile and rights.

#include <array>

#include "core/DantaInChim.h"
#include "model/LobbyView.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "model/SavedLogin.h"
#include "model/hosts/ProfileHost.h"

namespace kovrane {
namespace {

void readSavedProfile(PlayerProfile& profile, DantaInChim& message) {
    profile.givenName = message.readString();
    profile.surname = message.readString();
    // The server fills the names that were never given with these two words.
    if (profile.surname != "Ho" || profile.givenName != "Ten") {
        profile.fullName = composeText(profile.surname, TextId::Space, profile.givenName);
    }
    profile.gender = message.readByte();
    profile.birthDate = message.readString();
    message.readByte();
    message.readByte();
    profile.phone = message.readString();
}

}  // namespace

void OPlayerInfo::onChangePasswordResult(DantaInChim& message) {
    constexpr TextId kChanged{682}, kNotChanged{683};
    const bool accepted = message.readFlag();
    SavedLogin::getInstance()->onPasswordChangeResult(accepted);
    showMessageBox(accepted ? kChanged : kNotChanged);
    ProfileHost::get().onPasswordResult();
}

void OPlayerInfo::onProfileInfo(DantaInChim& message) {
    constexpr TextId kSaved{662}, kNotSaved{663};
    const bool accepted = message.readFlag();
    if (accepted) {
        // Reading throws when the message is cut short, so it fills a copy.
        PlayerProfile saved = *this;
        readSavedProfile(saved, message);
        static_cast<PlayerProfile&>(*this) = std::move(saved);
    }
    showMessageBox(accepted ? kSaved : kNotSaved);
    ProfileHost::get().onProfileResult();
    LobbyView::get().updateName();
}

void OPlayerInfo::onChangeAvatarResult(DantaInChim& message) {
    constexpr TextId kAvatarChanged{689};
    avatarId = message.readDouble();
    showMessageBox(kAvatarChanged);
    LobbyView::get().removeAvatar();
    ProfileHost::get().onAvatarChanged();
}

void OPlayerInfo::onChatState(DantaInChim& message) {
    // A warning, its end, a block and its end, in the order of their texts.
    constexpr std::array kChatBlockByCode{3, 1, kChatBlocked, 1};
    constexpr TextId kFirstNotice{538};
    const std::uint8_t code = message.readUnsignedByte();
    if (code >= kChatBlockByCode.size()) return;
    chatBlock = kChatBlockByCode[code];
    showMessageBox(kFirstNotice + code);
}

void OPlayerInfo::onRequest12Result(DantaInChim& message) {
    constexpr TextId kWasNotified{180};
    showMessageBox(message.readString(), kWasNotified);
}

void OPlayerInfo::onStatistics(DantaInChim& message) {
    PlayerProfile updated = *this;
    updated.money = message.readInt();
    updated.secondMoney = message.readInt();
    updated.paymentScore = message.readInt();
    updated.readExperience(message);
    if (!message.ranShort()) static_cast<PlayerProfile&>(*this) = std::move(updated);
}

}  // namespace kovrane
