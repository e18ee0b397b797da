#include "model/UserHandlers.h"

#include "core/Dispatcher.h"
#include "core/Hooks.h"
#include "model/OChat.h"
#include "model/OPlayerInfo.h"

namespace kovrane {
namespace {

// Answers the core's questions from the logged-in user's record.
class LoggedInUser : public UserHooks {
public:
    std::uint32_t getSettings() override { return user().settings; }
    bool isProtectedPhoto(double photoId) override { return photoId == user().avatarId; }
    bool isReloginPending() override { return user().reloginPending; }
    void setReloginPending() override { user().reloginPending = true; }
    void loginWithSavedAccount() override { user().loginWithSavedAccount(); }

private:
    static OPlayerInfo& user() { return *OPlayerInfo::getInstance(); }
};

}  // namespace

void registerUserHandlers() {
    UserHooks::install<LoggedInUser>();

    Dispatcher& dispatcher = *Dispatcher::getInstance();
    dispatcher.on(Command::LoginSuccess, &OPlayerInfo::onLoginSuccess);
    dispatcher.on(Command::LoginRefused, &OPlayerInfo::onLoginRefused);
    dispatcher.on(Command::RegisterResult, &OPlayerInfo::onRegisterResult);
    dispatcher.on(Command::ChangePasswordResult, &OPlayerInfo::onChangePasswordResult);
    dispatcher.on(Command::ProfileInfo, &OPlayerInfo::onProfileInfo);
    dispatcher.on(Command::AvatarUpdate, &OPlayerInfo::onChangeAvatarResult);
    dispatcher.on(Command::ChangeAvatarResult, &OPlayerInfo::onChangeAvatarResult);
    dispatcher.on(Command::ChatState, &OPlayerInfo::onChatState);
    dispatcher.on(Command::Request12Result, &OPlayerInfo::onRequest12Result);
    dispatcher.on(Command::UserStatistics, &OPlayerInfo::onStatistics);
    dispatcher.on(Command::PlayerMoneyNotice, &OPlayerInfo::onPlayerMoneyNotice);
    dispatcher.on(Command::TransferMoneyResult, &OPlayerInfo::onTransferMoneyResult);
    dispatcher.on(Command::CardPaymentResult, &OPlayerInfo::onCardPaymentResult);
    dispatcher.on(Command::GiftCodeResult, &OPlayerInfo::onGiftCodeResult);
    // No screen shows mail.
    dispatcher.on(Command::MailList, [](DantaInChim&) {});

    dispatcher.on(Command::ChatMessage, &OChat::onChatMessage);
    dispatcher.on(Command::PrivateChatMessage, &OChat::onPrivateMessage);
}

}  // namespace kovrane
