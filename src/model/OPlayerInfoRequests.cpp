// What the user asks of the server.

#include "core/Hd4.h"
#include "core/OState.h"
#include "core/Send.h"
#include "model/OPlayerInfo.h"
#include "model/SavedLogin.h"

namespace kovrane {
namespace {

// The fields that a login and a registration share. The empty ones serve partner networks.
DataOutChim accountFields(const std::string& name, const std::string& password, const std::string& deviceId) {
    return DataOutChim::of(Byte{OState::helloValue1}, Byte{kOwnNetwork}, "", name, md5Hex(password),
                           Byte{OState::helloValue2}, Int32{OState::clientVersion}, deviceId, "");
}

}  // namespace

void OPlayerInfo::requestLogin(const std::string& name, const std::string& password, bool relogin) {
    SavedLogin::getInstance()->onLoginRequested({name, password});
    send(Command::Login, Byte{relogin}, accountFields(name, password, deviceId), "", "");
}

void OPlayerInfo::requestRegister(const std::string& name, const std::string& password) {
    SavedLogin::getInstance()->onRegistrationRequested({name, password});
    send(Command::Register, accountFields(name, password, deviceId));
}

void OPlayerInfo::requestChangePassword(const std::string& currentPassword, const std::string& newPassword) {
    SavedLogin::getInstance()->onPasswordChangeRequested(newPassword);
    send(Command::ChangePassword, md5Hex(currentPassword), md5Hex(newPassword));
}

void OPlayerInfo::requestUpdateProfile(const PlayerProfile& profile) {
    send(Command::UpdateProfile, profile.givenName, profile.surname, Byte{profile.gender}, profile.birthDate,
         Byte{0}, Byte{0}, profile.phone);
}

void OPlayerInfo::requestChangeAvatar(double newAvatarId) {
    send(Command::ChangeAvatar, NumberText{newAvatarId});
}

void OPlayerInfo::requestGiftCode(const std::string& code) {
    send(Command::UseGiftCode, code);
}

void OPlayerInfo::requestMoneyTransfer(SafeTransfer direction, int amount) {
    send(Command::TransferMoney, Byte{AccountChange::Safe}, Byte{direction}, Byte{1}, Int32{amount});
}

void OPlayerInfo::requestWithdraw(const CashOut& form) {
    // The server expects the e-mail address in two places.
    send(Command::CashOut, Int32{form.destination.typeId}, form.destination.name, form.bankName, form.email,
         form.bankAccount, form.accountNumber, form.phoneNumber, form.email, Int32{form.amount});
}

void OPlayerInfo::requestSaveSettings() {
    send(Command::SaveSettings, Int32{settings});
}

void OPlayerInfo::sendEmotion(int emotion) {
    send(Command::SendEmotion, Byte{emotion});
}

void OPlayerInfo::sendRequest12(int friendOnlineState, const std::string& name) {
    send(Command::Request12, Int32{friendOnlineState}, name);
}

void OPlayerInfo::sendRequest293(GameType gameType, int zoneId, int roomId, int boardId) {
    send(Command::Request293, Byte{gameType}, Int16{zoneId}, Int16{roomId}, Int32{boardId});
}

void OPlayerInfo::requestLeaveHall() {
    send(Command::Logout);
}

}  // namespace kovrane
