#include "standin/services/Chats.h"

#include <array>

#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"

namespace standin {

namespace {

constexpr CommandId kSendChat = 3;
constexpr CommandId kPrivateChatControl = 14;
constexpr CommandId kChatMessage = 4099;
constexpr CommandId kPrivateHistory = 4109;

constexpr int kCloseConversation = 2;

constexpr std::array kAnswers{"Hello there :)",     "Good luck! (y)",       "Chúc bạn may mắn nhé ;)",
                              "One more round? :D", "Not my day today :'(", "Well played B-)"};

// A line that the user has read on an earlier visit.
Bytes historyLine(const Player& partner, bool isOwn, std::string_view text) {
    Writer out;
    out.int32(partner.id).string(partner.fullName).number(partner.avatarId).int32(0);
    return out.byte(isOwn).string(text).string("").byte(0);
}

}  // namespace

Chats::Chats(Server& server) : server_(server) {
    server.on(kSendChat, [this](Reader& payload) { onLine(payload); });
    server.on(kPrivateChatControl, [this](Reader& payload) {
        // A late answer would open the conversation again.
        if (payload.byte() == kCloseConversation) server_.timeline().cancel(this);
    });
}

Player& Chats::user() const {
    return server_.get<Accounts>().user();
}

Player Chats::support() const {
    const Configuration& config = server_.config();
    return {.id = config.pendingChatUserId,
            .fullName = config.pendingChatUserName,
            .avatarId = config.pendingChatUserPhoto};
}

void Chats::say(Channel channel, const Player& sender, const std::string& text) {
    send(channel, sender, text, user().id);
}

void Chats::send(Channel channel, const Player& sender, const std::string& text, int recipientId) {
    Writer out;
    out.byte(static_cast<int>(channel)).string(text).int32(sender.isOnline).int32(sender.id);
    out.string(sender.fullName);
    if (channel == Channel::Private) out.int32(recipientId).number(sender.avatarId).int32(0);
    server_.push(kChatMessage, out);
}

void Chats::onLine(Reader& payload) {
    const auto channel = static_cast<Channel>(payload.byte());
    const std::string text = payload.string();
    const int partnerId = channel == Channel::Private ? payload.int32() : 0;
    send(channel, user(), text, partnerId);
    if (isLively)
        server_.timeline().after(
            kAnswerSeconds, [=, this] { answer(channel, partnerId); }, this);
}

void Chats::answer(Channel channel, int partnerId) {
    if (const std::optional<Player> listener = findListener(channel, partnerId)) {
        say(channel, *listener, kAnswers[answers_++ % kAnswers.size()]);
    }
}

std::optional<Player> Chats::findListener(Channel channel, int partnerId) const {
    if (channel == Channel::Private) {
        return partnerId == support().id ? support() : findRegular(partnerId);
    }
    if (channel != Channel::Table) return regular(static_cast<int>(answers_));
    if (Table* table = server_.get<Lobby>().table()) {
        for (const auto& [number, seat] : table->seats()) {
            if (!table->isUser(seat)) return *seat.player;
        }
    }
    return std::nullopt;
}

void Chats::onConnected() {
    server_.timeline().cancel(this);
}

// Lines that arrive before the hall do not count as unread.
void Chats::onLoggingIn() {
    if (!isLively || hasSentEarlierTalk_) return;
    say(Channel::Everyone, regular(2), "Good evening, everybody :)");
    say(Channel::Everyone, regular(15), "Ai chơi Tiến Lên không? Bàn mình còn một chỗ, vào nhanh nhé :D");
}

void Chats::onLoggedIn() {
    if (!isLively || std::exchange(hasSentEarlierTalk_, true)) return;
    const std::array lines{historyLine(support(), false, "Welcome! Write to us here if you need any help :)"),
                           historyLine(regular(1), false, "Thanks for the game yesterday <3"),
                           historyLine(regular(1), true, "Any time!"),
                           historyLine(regular(18), false, "Tối nay chơi tiếp nhé ;)")};
    Writer out;
    out.int32(std::ssize(lines));
    for (const Bytes& line : lines) out.raw(line);
    server_.push(kPrivateHistory, out);
}

void Chats::onLoggedOut() {
    server_.timeline().cancel(this);
    hasSentEarlierTalk_ = false;
}

}  // namespace standin
