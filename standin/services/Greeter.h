#pragma once

#include "standin/Server.h"

namespace standin {

// Greets each connection, answers pings with the same greeting and the hello with the configuration.
class Greeter : public Service {
public:
    explicit Greeter(Server& server);

    void greet();
    void sendConfiguration();

    void onConnected() override { greet(); }

private:
    Server& server_;
};

}  // namespace standin
