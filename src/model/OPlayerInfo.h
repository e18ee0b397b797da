#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "model/records/Notifications.h"
#include "model/records/Payments.h"
#include "model/records/PlayerProfile.h"

namespace kovrane {

// The two balances of a message that sets both.
struct Balances {
    int money = 0;
    int secondMoney = 0;

    // The server sends the second balance first.
    void read(DantaInChim& message);
};

// Tells of second money received, with any money received beside it, and of both balances now. Money received
// alone is told in the words of the message that brought it.
std::string describeSecondMoneyCredit(const Balances& added, const Balances& now);

// The logged-in user: the profile, the requests that concern the account, and the answers to them.
class OPlayerInfo : public PlayerProfile, public Singleton<OPlayerInfo> {
public:
    enum class SafeTransfer { Withdraw = 0, Deposit = 1 };

    // Forgets the user, the chat and the user's lists. It touches no screen: logOut does all of it.
    void clear();
    // Logs in again after the connection came back, if `reloginPending` asks for it.
    void loginWithSavedAccount();
    // Staff may write in every channel and have a command of their own at the tables.
    bool isPrivileged() const { return privilege > 1; }

    // Money kind 0 is `money`, every other `secondMoney`.
    int getMoney(int moneyKind) const { return moneyKind == 0 ? money : secondMoney; }
    void setMoney(int moneyKind, int amount) { (moneyKind == 0 ? money : secondMoney) = amount; }
    // Stores both balances and shows them.
    void setBalances(const Balances& balances);
    // Shows the balances at the user's seat and in the panels.
    void syncMoney();

    // The loading screen's first step calls both.
    void loadDeviceId();
    void onLoaded();

    void setNotifications(int unreadCount, Notifications page);
    void addNotification(ONotification notification);
    void markNotificationRead();
    void refreshNotificationBadge();

    // With `relogin` the server drops the account's other connection instead of refusing this one.
    void requestLogin(const std::string& name, const std::string& password, bool relogin = false);
    void loginAgainConfirmed();
    void requestRegister(const std::string& name, const std::string& password);
    void requestChangePassword(const std::string& currentPassword, const std::string& newPassword);
    // Sends the names, the gender, the birth date and the phone number of `profile`.
    void requestUpdateProfile(const PlayerProfile& profile);
    void requestChangeAvatar(double newAvatarId);
    void requestGiftCode(const std::string& code);
    void requestMoneyTransfer(SafeTransfer direction, int amount);
    void requestWithdraw(const CashOut& form);
    void requestSaveSettings();
    void sendEmotion(int emotion);
    // What the mail button of a friend's row sends.
    void sendRequest12(int friendOnlineState, const std::string& name);
    // Asks to be put back into a room (table -1) or at a table after a reconnect.
    void sendRequest293(GameType gameType, int zoneId, int roomId, int boardId);
    void requestLeaveHall();

    // A message that is cut short changes nothing.
    void onLoginSuccess(DantaInChim& message);
    void onLoginRefused(DantaInChim& message);
    void onRegisterResult(DantaInChim& message);
    void onChangePasswordResult(DantaInChim& message);
    void onProfileInfo(DantaInChim& message);
    // Serves the answer to a change of avatar and the server's own avatar update alike.
    void onChangeAvatarResult(DantaInChim& message);
    void onChatState(DantaInChim& message);
    void onRequest12Result(DantaInChim& message);
    void onStatistics(DantaInChim& message);
    void onPlayerMoneyNotice(DantaInChim& message);
    void onTransferMoneyResult(DantaInChim& message);
    void onCardPaymentResult(DantaInChim& message);
    void onGiftCodeResult(DantaInChim& message);

    // The picture that the screen base watches.
    int avatarNumber = 0;
    // Set when the connection is lost after the login screen; the next greeting consumes it.
    bool reloginPending = false;
    int privilege = 0;
    // Bit g - 1 allows invitations to game g; bit 25 switches the effects off and bit 26 the music.
    std::uint32_t settings = 0;
    int safeFigure = 0;
    int safeMoney = 0;
    int bonusValue = 0;
    // While set, invitations are ignored.
    bool invitationOpen = false;
    int unreadNotifications = 0;
    Notifications notifications;
    std::string deviceId;

private:
    // The first byte of a money transfer and of its result, which also reports other changes.
    enum class AccountChange { PaymentScore = 4, Safe = 11, UserName = 18 };

    void forgetUser();
};

}  // namespace kovrane
