#pragma once

#include <string>
#include <vector>

#include "standin/Server.h"

namespace standin {

// The user's notifications, the events and the lines of the hall's running notice. A test may change the
// three lists before the login.
class News : public Service {
public:
    struct Notification {
        int id = 0;
        int kind = 0;
        std::string data;
        std::string when;
        bool isRead = false;
    };
    struct Event {
        std::string title;
        std::string link;
        int kind = 0;
    };

    explicit News(Server& server);

    void onLoggedIn() override;

    std::vector<Notification> notifications;
    std::vector<Event> events;
    std::vector<std::string> lines;

private:
    void pushNotifications(int page, bool forBadgeOnly);
    void onOrderAnswer(Reader& payload);

    Server& server_;
};

}  // namespace standin
