#include "model/OChat.h"

#include <algorithm>

#include "core/OState.h"
#include "core/Send.h"
#include "core/Stage.h"
#include "model/ChatView.h"
#include "model/LobbyView.h"
#include "model/MessageBox.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/OPlayer.h"
#include "model/OPlayerInfo.h"
#include "model/ORoom.h"
#include "model/records/RecordReader.h"
#include "utils/GameTables.h"

namespace kovrane {
namespace {

enum class PrivateChatAction { Open = 1, Close = 2 };

int ownId() {
    return OPlayerInfo::getInstance()->userId;
}

// Why the user may not write in the channel, if so.
std::optional<TextId> refusalFor(ChatChannel channel) {
    constexpr TextId kReadOnly{712};
    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    if (!user.isPrivileged()) {
        if (user.chatBlock == OPlayerInfo::kChatBlocked) return TextId::ChatBlocked;
        const bool isOpenToAll =
            channel == ChatChannel::Lobby || channel == ChatChannel::Table || channel == ChatChannel::Private;
        if (!isOpenToAll) return TextId::ChatChannelRestricted;
    }
    if (channel == ChatChannel::ReadOnly) return kReadOnly;
    return std::nullopt;
}

// A seated player's words appear in a bubble at the seat.
bool showAtSeat(const OPlayerChat& line) {
    OBoard* board = OGame::getInstance()->getBoard();
    OPlayer* sender =
        board && line.kind == ChatChannel::Table ? board->getPlayerById(line.senderId) : nullptr;
    if (sender) sender->showChat(line.text);
    return sender != nullptr;
}

void countAsUnread(const OPlayerChat& line) {
    ChatView::get().refreshUnreadCount(line);
    LobbyView::get().refreshBadges();
}

// One line of the history: the conversation that it belongs to, holding only that line.
OPrivateChat readHistoryEntry(DantaInChim& message) {
    OPrivateChat entry{.partnerId = message.readInt(),
                       .partnerName = message.readString(),
                       .avatarId = message.readDouble()};
    skipInts(message, 1);
    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    const bool isOwn = message.readFlag();
    const std::string text = message.readString();
    message.readString();  // The time.
    entry.lines.push_back({.kind = ChatChannel::Private,
                           .senderId = isOwn ? user.userId : entry.partnerId,
                           .senderName = isOwn ? user.fullName : entry.partnerName,
                           .text = text,
                           .unread = message.readFlag()});
    return entry;
}

}  // namespace

int ChatMode::countUnread() const {
    const auto isUnread = [this](const OPlayerChat& line) { return line.kind == kind && line.unread; };
    return static_cast<int>(std::ranges::count_if(OChat::getInstance()->lines, isUnread));
}

void ChatMode::markRead() const {
    for (OPlayerChat& line : OChat::getInstance()->lines) {
        if (line.kind == kind) line.unread = false;
    }
}

OChat::OChat() {
    const Screen screen = Stage::getInstance()->getScreen();
    if (screen == Screen::Board) currentChannel = ChatChannel::Table;
    if (screen == Screen::Room) currentChannel = ChatChannel::Lobby;
}

void OChat::reset() {
    ChatView::get().detach();
    destroyInstance();
}

std::vector<ChatMode> OChat::getChannels() const {
    constexpr TextId kEveryone{739}, kRoom{742}, kLobby{743};
    const Screen screen = Stage::getInstance()->getScreen();
    const OGame& game = *OGame::getInstance();
    std::vector<ChatMode> channels;
    if (screen == Screen::Room) channels.push_back({ChatChannel::Lobby, getText(kLobby)});
    if (screen == Screen::Board && game.getBoard()) {
        channels.push_back({ChatChannel::Table, composeText(TextId::TablePrefix, game.getBoard()->number)});
    }
    if (screen == Screen::Room || screen == Screen::Board) {
        channels.push_back({ChatChannel::Room, getText(kRoom)});
        channels.push_back(
            {ChatChannel::Zone, composeText(TextId::RoomPrefix, ORoom::getInstance()->roomName)});
        channels.push_back({ChatChannel::Game, Utils::getGameName(game.gameType)});
    }
    channels.push_back({ChatChannel::Everyone, getText(kEveryone)});
    return channels;
}

void OChat::takeInChannels() {
    std::vector<ChatMode> offered = getChannels();
    if (offered == offer_.channels) return;
    offer_ = {std::move(offered), currentChannel};
    if (std::ranges::find(offer_.channels, currentChannel, &ChatMode::kind) == offer_.channels.end()) return;
    ChatMode{.kind = currentChannel}.markRead();
    LobbyView::get().refreshBadges();
}

std::vector<OPlayerChat> OChat::getVisibleMessages() const {
    if (currentChannel == ChatChannel::Private && currentConversation) return currentConversation->lines;
    std::vector<OPlayerChat> visible;
    std::ranges::copy_if(lines, std::back_inserter(visible), [this](const OPlayerChat& line) {
        return isShownInChannel(line.kind, currentChannel);
    });
    return visible;
}

int OChat::countUnread() const {
    return static_cast<int>(std::ranges::count_if(lines, &OPlayerChat::unread));
}

int OChat::countPrivateUnread() const {
    int count = 0;
    for (const auto& conversation : conversations) count += conversation->countUnread();
    return count;
}

std::shared_ptr<OPrivateChat> OChat::addPrivateChat(OPrivateChat conversation, bool open) {
    std::shared_ptr<OPrivateChat> listed = findPrivateChat(conversation.partnerId);
    if (!listed) listed = conversations.emplace_back(std::make_shared<OPrivateChat>(std::move(conversation)));
    if (open) {
        currentConversation = listed;
        currentChannel = ChatChannel::Private;
    }
    // The first conversation takes in the channels, if no change of place has yet.
    if (offer_.channels.empty()) takeInChannels();
    ChatView::get().onPrivateMessage(listed, open);
    return listed;
}

std::shared_ptr<OPrivateChat> OChat::findPrivateChat(int partnerId) const {
    const auto found = std::ranges::find(conversations, partnerId, &OPrivateChat::partnerId);
    return found == conversations.end() ? nullptr : *found;
}

void OChat::removePrivateChat(int partnerId) {
    std::erase(conversations, findPrivateChat(partnerId));
    currentConversation.reset();
}

void OChat::openPendingPrivateChat() {
    const OState& state = *OState::getInstance();
    const int contactId = state.pendingChatUserId;
    if (contactId != ownId()) {
        const std::shared_ptr<OPrivateChat> known = findPrivateChat(contactId);
        if (known && known->countUnread() > 0) requestOpenPrivateChat(contactId);
        addPrivateChat({contactId, state.pendingChatUserName, state.pendingChatUserPhoto}, true);
        ChatView::get().markUnreadPrivate();
    }
    ChatView::get().show();
}

void OChat::clearCurrentChannel() {
    std::erase_if(lines, [this](const OPlayerChat& line) { return line.kind == currentChannel; });
    if (currentChannel == ChatChannel::Private && currentConversation) currentConversation->lines.clear();
}

void OChat::clearChannelsFrom(ChatChannel widest) {
    std::erase_if(lines, [widest](const OPlayerChat& line) {
        return line.kind >= widest && line.kind <= ChatChannel::Table;
    });
    takeInChannels();
    ChatView::get().updateChannels();
    ChatView::get().showMessages(getVisibleMessages());
    LobbyView::get().refreshBadges();
}

bool OChat::mayWriteIn(ChatChannel channel) {
    return !refusalFor(channel);
}

void OChat::sendMessage(ChatChannel channel, const std::string& text) {
    if (const std::optional<TextId> refusal = refusalFor(channel)) return showMessageBox(*refusal);
    if (channel != ChatChannel::Private) {
        send(Command::SendChat, Byte{channel}, text);
    } else if (currentConversation) {
        send(Command::SendChat, Byte{channel}, text, Int32{currentConversation->partnerId});
    }
}

void OChat::sendToCurrentChannel(const std::string& text) {
    sendMessage(currentChannel, text);
}

void OChat::requestOpenPrivateChat(int partnerId) {
    send(Command::PrivateChatControl, Byte{PrivateChatAction::Open}, Int32{partnerId});
}

void OChat::requestClosePrivateChat(int partnerId) {
    send(Command::PrivateChatControl, Byte{PrivateChatAction::Close}, Int32{partnerId});
}

void OChat::onChatMessage(DantaInChim& message) {
    auto line = readRecord<OPlayerChat>(message);
    const bool isOwn = line.senderId == ownId();
    line.unread = !isOwn;
    if (line.kind != ChatChannel::Private) return addPublicLine(line);
    const int recipientId = message.readInt();
    if (isOwn) return addOwnPrivateLine(line, recipientId);
    addPartnerLine(std::move(line), message);
}

void OChat::onPrivateMessage(DantaInChim& message) {
    for (const OPrivateChat& entry : message.readList(message.readInt(), readHistoryEntry)) {
        if (const auto known = findPrivateChat(entry.partnerId)) known->lines.push_back(entry.lines.front());
        addPrivateChat(entry, false);
    }
    LobbyView::get().refreshBadges();
}

bool OChat::isLookingAt(int partnerId) const {
    return currentChannel == ChatChannel::Private && currentConversation &&
           currentConversation->partnerId == partnerId;
}

void OChat::addPublicLine(const OPlayerChat& line) {
    // A line that no channel shows could never be read, and would keep the badge lit.
    if (!isShownInChannel(line.kind, line.kind)) return;
    lines.push_back(line);
    // The lines for everyone also appear in a private conversation that is open.
    if (line.kind == ChatChannel::Everyone || isShownInChannel(line.kind, currentChannel))
        ChatView::get().addMessage(line);
    if (!showAtSeat(line) && line.unread) countAsUnread(line);
}

// The user's own lines appear only when the server echoes them.
void OChat::addOwnPrivateLine(const OPlayerChat& line, int partnerId) {
    const std::shared_ptr<OPrivateChat> conversation = findPrivateChat(partnerId);
    if (!conversation) return;
    conversation->lines.push_back(line);
    if (isLookingAt(partnerId)) ChatView::get().addMessage(line);
}

void OChat::addPartnerLine(OPlayerChat line, DantaInChim& message) {
    std::shared_ptr<OPrivateChat> conversation = findPrivateChat(line.senderId);
    if (!conversation) {
        conversation = addPrivateChat({line.senderId, line.senderName, message.readDouble()}, false);
        if (conversations.size() == 1) currentConversation = conversation;
    }
    const bool isInView = isLookingAt(line.senderId);
    if (isInView && ChatView::get().isShown()) {
        line.unread = false;
        requestOpenPrivateChat(line.senderId);
    }
    conversation->lines.push_back(line);
    if (isInView) ChatView::get().addMessage(line);
    countAsUnread(line);
}

}  // namespace kovrane
