#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"

namespace kovrane {

// What a user types to log in.
struct Credentials {
    std::string userName;
    std::string password;
};

// The account that logs in without being asked for: the remembered one, whose password lies in the secret
// store, and the one in use, which is kept in memory until logout even if it is not remembered.
class SavedLogin : public Singleton<SavedLogin> {
public:
    // The keyring is asked at start-up. Until it answers, the remembered password reads as empty.
    static void fetchPassword();
    static bool isFetchingPassword();

    // The remembered account, with empty texts when there is none.
    static Credentials load();
    static bool isRemembered();
    // What the login form does with its boxes: remembers the account, or forgets the remembered one.
    static void store(const Credentials& account, bool remember);

    // Logs in with the account in use, or else the remembered one. Answers whether the caller should show the
    // waiting spinner.
    bool logIn() const;
    // Hands the login to the partner network, or says that this is switched off and answers false.
    static bool logInWithPartner();
    // The account in use, or else the remembered one, if it is complete.
    std::optional<Credentials> account() const;

    // OPlayerInfo reports the requests and their outcomes, so that only what the server accepted is kept.
    void onLoginRequested(Credentials account);
    void onRegistrationRequested(Credentials account);
    // Answers whether an account was stored.
    bool onRegistrationResult(bool accepted);
    void onPasswordChangeRequested(std::string newPassword);
    void onPasswordChangeResult(bool accepted);
    void onLoggedOut();

private:
    std::optional<Credentials> inUse_;
    std::optional<Credentials> registering_;
    std::optional<std::string> newPassword_;
};

}  // namespace kovrane
