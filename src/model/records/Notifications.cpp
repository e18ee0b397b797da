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

// The order of an article ends in one of three ways.
std::string describeOrder(const JoinedValues& values, bool isSettled) {
    constexpr TextId kOrder{511}, kSettled{512}, kRefused{513};
    if (values.number(0) == 0)
        return composeText(TextId::OrderPlacedPrefix, values.text(1), TextId::OrderPlacedSuffix);
    return composeText(kOrder, values.text(1), isSettled ? kSettled : kRefused);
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

// Each kind is a sentence of table texts around some of the values. The table holds the wording, so this
// reads best as the list of ids that it is.
std::string ONotification::describe() const {
    const JoinedValues values(data);
    const int first = values.number(0);
    const std::string second = values.text(1);
    switch (kind) {
        case 1: return composeText(TextId{553}, Utils::formatMoney(first), TextId::MoneyUnit);
        case 2: return values.text(0);
        case 10: return composeText(second, TextId{554});
        case 11: return composeText(second, TextId{555}, TextId::Colon, TextId::Space, values.text(3));
        case 12: return composeText(second, TextId{556});
        case 20:
            return composeText(TextId{557}, Utils::getExperienceLevel(values.number(1)), gameSuffix(first));
        case 21: return composeText(second, TextId::WantsToBeFriend);
        case 22: return composeText(values.text(2), first == 1 ? TextId{560} : TextId{561});
        case 30: return composeText(TextId{562}, values.text(2));
        case 31: return composeText(TextId{563}, second);
        case 32: return composeText(TextId{564}, second);
        case 33: return composeText(TextId{565}, Utils::getPlaceText(first));
        case 34: return composeText(TextId{566}, Utils::getPlaceText(first));
        case 40: return composeText(TextId{79}, second, TextId{80}, values.text(0), TextId{81});
        case 50: return describeOrder(values, first == 2 || first == 3);
        case 51: return describeOrder(values, first == 2);
        case 52: return composeText(TextId{511}, values.text(2), TextId{512});
        default: return getText(TextId::Space);
    }
}

std::string ONotification::gameSuffix(int gameType) {
    if (gameType < 1 || gameType > PlayerProfile::kGameCount) return {};
    return composeText(TextId::Space, kInGame, TextId::Space, kFirstGameName + (gameType - 1),
                       TextId::Period);
}

}  // namespace kovrane
