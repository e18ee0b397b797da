#include "model/SavedLogin.h"

#include <utility>

#include "core/ExternalLinks.h"
#include "core/OState.h"
#include "core/StorageKeys.h"
#include "engine/SecretStore.h"
#include "engine/UserDefault.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

// The network whose accounts never log in by themselves.
constexpr int kManualNetwork = 3;

engine::UserDefault& defaults() {
    return *engine::UserDefault::getInstance();
}

engine::SecretStore& secrets() {
    return *engine::SecretStore::getInstance();
}

std::optional<int> savedNetwork() {
    const std::string network = defaults().getStringForKey(key::kNetworkId);
    if (network.empty()) return std::nullopt;
    return Utils::stringToInt(network);
}

}  // namespace

void SavedLogin::fetchPassword() {
    // Asking may make the keyring prompt, so it is left alone while there is no account to complete.
    if (!defaults().getStringForKey(key::kUserName).empty()) secrets().load(key::kPassword);
}

bool SavedLogin::isFetchingPassword() {
    return secrets().isLoading();
}

Credentials SavedLogin::load() {
    return {defaults().getStringForKey(key::kUserName), secrets().getSecret(key::kPassword)};
}

bool SavedLogin::isRemembered() {
    return defaults().getBoolForKey(key::kRememberLogin);
}

void SavedLogin::store(const Credentials& account, bool remember) {
    const Credentials kept = remember ? account : Credentials{};
    defaults().setBoolForKey(key::kRememberLogin, remember);
    defaults().setStringForKey(key::kPartnerId, "");
    defaults().setStringForKey(key::kUserName, kept.userName);
    defaults().setStringForKey(key::kNetworkId, std::to_string(kOwnNetwork));
    defaults().flush();
    secrets().setSecret(key::kPassword, kept.password);
}

bool SavedLogin::logInWithPartner() {
    if (!OState::getInstance()->functionItem7Enabled) {
        showMessageBox(TextId::PartnerLogin, TextId::IsClosed);
        return false;
    }
    nativeHookOnLogin("");
    return true;
}

bool SavedLogin::logIn() const {
    if (const std::optional<Credentials> known = account()) {
        OPlayerInfo::getInstance()->requestLogin(known->userName, known->password);
        return true;
    }
    const std::optional<int> network = savedNetwork();
    if (network == kPartnerNetwork) return logInWithPartner();
    return network && network != kOwnNetwork && network != kManualNetwork;
}

std::optional<Credentials> SavedLogin::account() const {
    if (inUse_) return inUse_;
    Credentials remembered = load();
    const bool isComplete = !remembered.userName.empty() && !remembered.password.empty();
    if (savedNetwork() != kOwnNetwork || !isComplete) return std::nullopt;
    return remembered;
}

void SavedLogin::onLoginRequested(Credentials account) {
    inUse_ = std::move(account);
    // The success of this login says nothing about a registration that was never answered.
    registering_.reset();
}

void SavedLogin::onRegistrationRequested(Credentials account) {
    registering_ = std::move(account);
}

bool SavedLogin::onRegistrationResult(bool accepted) {
    const std::optional<Credentials> account = std::exchange(registering_, std::nullopt);
    if (!accepted || !account) return false;
    store(*account, true);
    inUse_ = account;
    return true;
}

void SavedLogin::onPasswordChangeRequested(std::string newPassword) {
    newPassword_ = std::move(newPassword);
}

void SavedLogin::onPasswordChangeResult(bool accepted) {
    const std::optional<std::string> password = std::exchange(newPassword_, std::nullopt);
    if (!accepted || !password || !inUse_) return;
    inUse_->password = *password;
    if (load().userName == inUse_->userName) secrets().setSecret(key::kPassword, *password);
}

void SavedLogin::onLoggedOut() {
    inUse_.reset();
    registering_.reset();
    newPassword_.reset();
}

}  // namespace kovrane
