#include "model/records/Notifications.h"

#include "core/ComposeText.h"
#include "model/records/PlayerProfile.h"
#include "model/records/RecordReader.h"
#include "utils/Format.h"
#include "utils/GameTables.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr TextId kInGame{14};
constexpr TextId kFirstGameName{804};

constexpr TextId kReceived{79}, kReceivedFrom{80}, kReceivedEnd{81};
constexpr TextId kOrder{511}, kDelivered{512}, kRefunded{513};
constexpr TextId kMoneyReceived{553};
constexpr TextId kSentAMessage{554}, kWrote{555}, kInvitedToPlay{556};
constexpr TextId kReachedLevel{557};
constexpr TextId kAcceptedFriend{560}, kDeclinedFriend{561};
constexpr TextId kJoinedGuild{562}, kLeftGuild{563}, kInvitedToGuild{564};
constexpr TextId kWeeklyPlace{565}, kMonthlyPlace{566};

// The order of an article ends in one of three ways.
std::string describeOrder(const JoinedValues& values, bool isDelivered) {
    if (values.number(0) == ONotification::kOrderPlaced)
        return composeText(TextId::OrderPlacedPrefix, values.text(1), TextId::OrderPlacedSuffix);
    return composeText(kOrder, values.text(1), isDelivered ? kDelivered : kRefunded);
}

}  // namespace

void OEvent::read(DantaInChim& message) {
    skipInts(message, 1);
    message.readDouble();
    title = message.readString();
    link = message.readString();
    kind = message.readByte();
}

JoinedValues::JoinedValues(const std::string& joined)
    : values_(Utils::splitStringByText(joined, getText(TextId::Semicolon))) {}

int JoinedValues::number(std::size_t index) const {
    return Utils::stringToInt(text(index));
}

void ONotification::read(DantaInChim& message) {
    id = message.readDouble();
    message.readDouble();
    kind = message.readInt();
    data = message.readString();
    skipInts(message, 2);
    isRead = message.readByte() != 0;
    text = message.readString();
}

// Each kind is a sentence of table texts around some of the values.
std::string ONotification::describe() const {
    using enum NotificationKind;
    const JoinedValues values(data);
    const int first = values.number(0);
    const std::string second = values.text(1);
    switch (NotificationKind{kind}) {
        case MoneyReceived: return composeText(kMoneyReceived, Utils::formatMoney(first), TextId::MoneyUnit);
        case Announcement: return values.text(0);
        case Message: return composeText(second, kSentAMessage);
        case QuotedMessage: return composeText(second, kWrote, TextId::Colon, TextId::Space, values.text(3));
        case GameInvitation: return composeText(second, kInvitedToPlay);
        case LevelReached:
            return composeText(kReachedLevel, Utils::getExperienceLevel(values.number(1)), gameSuffix(first));
        case FriendRequest: return composeText(second, TextId::WantsToBeFriend);
        case FriendAnswer: return composeText(values.text(2), first == 1 ? kAcceptedFriend : kDeclinedFriend);
        case GuildJoined: return composeText(kJoinedGuild, values.text(2));
        case GuildLeft: return composeText(kLeftGuild, second);
        case GuildInvitation: return composeText(kInvitedToGuild, second);
        case WeeklyPlace: return composeText(kWeeklyPlace, Utils::getPlaceText(first));
        case MonthlyPlace: return composeText(kMonthlyPlace, Utils::getPlaceText(first));
        case MoneyFromPlayer:
            return composeText(kReceived, second, kReceivedFrom, values.text(0), kReceivedEnd);
        case Order: return describeOrder(values, first == kOrderReady || first == kOrderPaidOut);
        case OtherOrder: return describeOrder(values, first == kOrderReady);
        case OrderDelivered: return composeText(kOrder, values.text(2), kDelivered);
    }
    return getText(TextId::Space);
}

std::string ONotification::gameSuffix(int gameType) {
    if (gameType < 1 || gameType > PlayerProfile::kGameCount) return {};
    return composeText(TextId::Space, kInGame, TextId::Space, kFirstGameName + (gameType - 1),
                       TextId::Period);
}

}  // namespace kovrane
