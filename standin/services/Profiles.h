#pragma once

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

// The payload that describes a player on the profile page.
Bytes detailRecord(const Player& player);

// The details of the user and of the regulars, and the changes to the user's account.
class Profiles : public Service {
public:
    explicit Profiles(Server& server);

private:
    Player& user() const;
    void sendDetails(int userId);
    void changeAvatar(Reader& payload);
    void updateProfile(Reader& payload);
    void changePassword(Reader& payload);

    Server& server_;
};

}  // namespace standin
