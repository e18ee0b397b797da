#pragma once

#include "standin/Server.h"

namespace standin {

// The tables' ready phrases and emotions. A phrase that is sent is a line of chat like any other.
class QuickChat : public Service {
public:
    explicit QuickChat(Server& server);

    void onLoggingIn() override;

private:
    void onEmotion(Reader& payload);

    Server& server_;
};

}  // namespace standin
