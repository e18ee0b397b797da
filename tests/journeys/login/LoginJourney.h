#pragma once

#include "core/RText.h"
#include "engine/EditBox.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {

// Visits that begin at the loading or the login screen.
class LoginJourney : public Journey {
protected:
    static constexpr PathId kLoginButton{135};
    static constexpr PathId kRegisterButton{136};

    // What a login request says.
    struct Login {
        bool isRelogin = false;
        std::string userName;
        std::string digest;

        bool operator==(const Login&) const = default;
        friend void PrintTo(const Login& login, std::ostream* out) {
            *out << login.userName << ' ' << login.digest << (login.isRelogin ? " again" : "");
        }
    };

    std::vector<Login> logins() const {
        std::vector<Login> found;
        for (const standin::Bytes& payload : server.payloads(Command::Login)) {
            standin::Reader request(payload);
            const bool isRelogin = request.raw(3).front() != 0;
            request.string();
            found.push_back({isRelogin, request.string(), request.string()});
        }
        return found;
    }

    // The texts of the visible form, from the top.
    static std::vector<std::string> form() {
        std::vector<std::string> texts;
        for (const engine::EditBox* box : visibleNodes<engine::EditBox>()) texts.push_back(box->getText());
        return texts;
    }

    void submitLogin() {
        fillIn(TextId::UserName, kUserName);
        fillIn(TextId::Password, kPassword);
        tap(kLoginButton);
    }

    bool reaches(Screen wanted) {
        return waitUntil([wanted] { return screen() == wanted; });
    }
};

}  // namespace kovrane
