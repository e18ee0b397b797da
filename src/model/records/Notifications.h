#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kovrane {

class DantaInChim;

// A promotion or a happening with a web page of its own.
struct OEvent {
    static constexpr int kOpensAtLogin = 3;

    std::string title;
    std::string link;
    int kind = -1;

    void read(DantaInChim& message);
};

// The values of a text that the server joined with its separator. A value that is missing reads as empty.
class JoinedValues {
public:
    explicit JoinedValues(const std::string& joined);

    std::size_t size() const { return values_.size(); }
    std::string text(std::size_t index) const { return index < size() ? values_[index] : std::string(); }
    int number(std::size_t index) const;

private:
    std::vector<std::string> values_;
};

// What a notification tells, which decides what its values mean. The server may send kinds that are not here.
enum class NotificationKind {
    MoneyReceived = 1,
    Announcement = 2,
    Message = 10,
    QuotedMessage = 11,
    GameInvitation = 12,
    LevelReached = 20,
    FriendRequest = 21,
    FriendAnswer = 22,
    GuildJoined = 30,
    GuildLeft = 31,
    GuildInvitation = 32,
    WeeklyPlace = 33,
    MonthlyPlace = 34,
    MoneyFromPlayer = 40,
    Order = 50,
    // Like an order, but one that was paid out counts as refunded.
    OtherOrder = 51,
    OrderDelivered = 52,
};

// Something that happened to the user, kept by the server until it is dismissed.
struct ONotification {
    // How far an order has come, in the first of its values.
    static constexpr int kOrderPlaced = 0;
    static constexpr int kOrderReady = 2;
    static constexpr int kOrderPaidOut = 3;

    double id = 0;
    int kind = 0;
    // Joined values whose meaning depends on the kind.
    std::string data;
    bool isRead = false;
    // The second line of its row.
    std::string text;

    void read(DantaInChim& message);
    // The first line of its row.
    std::string describe() const;
    // Names a game at the end of a sentence.
    static std::string gameSuffix(int gameType);
};

// Rows change their notification, and may outlive the page that it came with.
using Notifications = std::vector<std::shared_ptr<ONotification>>;

}  // namespace kovrane
