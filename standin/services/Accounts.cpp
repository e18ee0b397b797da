#include "standin/services/Accounts.h"

#include <cctype>

namespace standin {

namespace {

constexpr CommandId kRegister = 16;
constexpr CommandId kLogin = 17;
constexpr CommandId kSaveSettings = 292;
constexpr CommandId kRegisterResult = 4112;
constexpr CommandId kLoginSuccess = 4114;

constexpr int kRegistered = 10;
constexpr int kNameTaken = 12;

// The client holds the player up with a prompt when the full name equals the user name.
std::string fullNameFor(const std::string& userName) {
    if (userName.empty()) return "Guest";
    std::string name = userName;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name == userName ? name + " Jr" : name;
}

// Login and registration both put some flag bytes and a partner id before the name.
std::string readUserName(Reader& payload, std::size_t flags) {
    payload.raw(flags);
    payload.string();
    return payload.string();
}

}  // namespace

Accounts::Accounts(Server& server) : server_(server), user_(std::make_shared<Player>()) {
    user_->id = kFirstUserId;
    server.on(kLogin, [this](Reader& payload) { onLogin(payload); });
    server.on(kRegister, [this](Reader& payload) { onRegister(payload); });
    server.on(kSaveSettings, [this](Reader& payload) { user_->settings = payload.int32(); });
}

void Accounts::logIn(const std::string& userName) {
    user_ = open(userName);
    server_.announce(&Service::onLoggingIn);
    server_.push(kLoginSuccess, loginRecord(*user_));
    server_.announce(&Service::onLoggedIn);
}

void Accounts::onLogin(Reader& payload) {
    logIn(readUserName(payload, 3));
}

void Accounts::onRegister(Reader& payload) {
    const std::string userName = readUserName(payload, 2);
    const int status = accounts_.contains(userName) ? kNameTaken : kRegistered;
    open(userName);
    server_.push(kRegisterResult, Writer().byte(status).string(userName).int32(0).int32(0));
}

const std::shared_ptr<Player>& Accounts::open(const std::string& userName) {
    std::shared_ptr<Player>& account = accounts_[userName];
    if (account) return account;

    if (accounts_.size() == 1) {
        account = user_;
    } else {
        account = std::make_shared<Player>();
        account->id = kFirstUserId + static_cast<int>(accounts_.size()) - 1;
    }
    account->userName = userName;
    if (account->fullName.empty()) account->fullName = fullNameFor(userName);
    return account;
}

}  // namespace standin
