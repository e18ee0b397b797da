#pragma once

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

// Login and registration. Any name and password will do; an account lasts as long as the server.
class Accounts : public Service {
public:
    static constexpr int kFirstUserId = 1001;

    explicit Accounts(Server& server);

    // The account of the last login. Before any, the first account, which takes the first name that is used:
    // a test sets its balances here.
    Player& user() { return *user_; }
    const std::shared_ptr<Player>& sharedUser() { return user_; }

    // Answers as if the client had asked to log in.
    void logIn(const std::string& userName);

private:
    void onLogin(Reader& payload);
    void onRegister(Reader& payload);
    const std::shared_ptr<Player>& open(const std::string& userName);

    Server& server_;
    std::shared_ptr<Player> user_;
    std::map<std::string, std::shared_ptr<Player>> accounts_;
};

}  // namespace standin
