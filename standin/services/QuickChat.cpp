#include "standin/services/QuickChat.h"

#include <array>

#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"

namespace standin {
namespace {

constexpr CommandId kSendEmotion = 10;
constexpr CommandId kPlayerEmotion = 4106;
constexpr CommandId kChatPresetList = 4116;

constexpr std::array<std::string_view, 9> kPhrases{
    "Hello, everyone!", "Good luck!",   "Well played!",    "Your turn, my friend", "What a hand!",
    "That was close",   "Just my luck", "One more round?", "Thanks for the game",
};

}  // namespace

QuickChat::QuickChat(Server& server) : server_(server) {
    server.on(kSendEmotion, [this](Reader& in) { onEmotion(in); });
}

void QuickChat::onLoggingIn() {
    Writer out;
    out.int32(kPhrases.size());
    int id = 0;
    for (const std::string_view phrase : kPhrases) out.int32(++id).string(phrase).string("");
    server_.push(kChatPresetList, out);
}

// The client's picker counts the emotions from 0, its seats from 1.
void QuickChat::onEmotion(Reader& payload) {
    if (!server_.get<Lobby>().table()) return;
    server_.push(kPlayerEmotion, Writer().int32(server_.get<Accounts>().user().id).byte(payload.byte() + 1));
}

}  // namespace standin
