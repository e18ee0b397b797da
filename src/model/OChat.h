#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "model/records/ChatLines.h"

namespace kovrane {

// A public channel as the chat popup lists it.
struct ChatMode {
    ChatChannel kind = ChatChannel::Everyone;
    std::string name;

    int countUnread() const;
    void markRead() const;

    bool operator==(const ChatMode&) const = default;
};

// The public channels that the current screen offers, as the chat last took them in.
struct ChannelOffer {
    std::vector<ChatMode> channels;
    // The current channel when the channels last changed, whose row is the selected one.
    ChatChannel chosen = ChatChannel::Everyone;
};

// Every chat line received since the login, and the channel or conversation that the user is looking at.
class OChat : public Singleton<OChat> {
public:
    OChat();

    // Forgets the chat and its popup at logout.
    static void reset();

    // The channels that the current screen offers, the narrowest first.
    std::vector<ChatMode> getChannels() const;
    // Takes in the channels offered now. A change of them chooses the current channel again, which reads its
    // lines as selecting its row does.
    void takeInChannels();
    // The channels that the chat's list shows.
    const ChannelOffer& getChannelOffer() const { return offer_; }
    std::vector<OPlayerChat> getVisibleMessages() const;
    int countUnread() const;
    int countPrivateUnread() const;

    // Lists the conversation unless its partner has one already, and answers the listed one. With `open` that
    // one becomes current.
    std::shared_ptr<OPrivateChat> addPrivateChat(OPrivateChat conversation, bool open);
    std::shared_ptr<OPrivateChat> findPrivateChat(int partnerId) const;
    void removePrivateChat(int partnerId);
    // Opens the popup on the conversation with the service's contact account.
    void openPendingPrivateChat();

    void clearCurrentChannel();
    // Each change of place ends the channels of the place that was left.
    void clearChannels2To6ForHall() { clearChannelsFrom(ChatChannel::Game); }
    void clearChannels2To6ForRoom() { clearChannelsFrom(ChatChannel::Game); }
    void clearChannels3To6() { clearChannelsFrom(ChatChannel::Zone); }
    void clearChannels4To6() { clearChannelsFrom(ChatChannel::Room); }
    void clearChannels5To6() { clearChannelsFrom(ChatChannel::Lobby); }

    // Whether the user's rights allow writing there. The two senders say why not in a message box.
    static bool mayWriteIn(ChatChannel channel);
    void sendMessage(ChatChannel channel, const std::string& text);
    void sendToCurrentChannel(const std::string& text);
    void requestOpenPrivateChat(int partnerId);
    void requestClosePrivateChat(int partnerId);

    void onChatMessage(DantaInChim& message);
    // The history of the private conversations.
    void onPrivateMessage(DantaInChim& message);

    ChatChannel currentChannel = ChatChannel::Everyone;
    // The public lines of every kind, the oldest first.
    std::vector<OPlayerChat> lines;
    std::vector<std::shared_ptr<OPrivateChat>> conversations;
    std::shared_ptr<OPrivateChat> currentConversation;

private:
    void clearChannelsFrom(ChatChannel widest);
    bool isLookingAt(int partnerId) const;
    void addPublicLine(const OPlayerChat& line);
    void addOwnPrivateLine(const OPlayerChat& line, int partnerId);
    void addPartnerLine(OPlayerChat line, DantaInChim& message);

    ChannelOffer offer_;
};

}  // namespace kovrane
