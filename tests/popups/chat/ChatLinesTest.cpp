#include <gmock/gmock.h>

#include "engine/Label.h"
#include "model/OPlayerInfo.h"
#include "popups/chat/Chat.h"
#include "popups/chat/ChatItem.h"
#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

constexpr int kOwnId = 7;

// What a player sees of one line: where it stands and its labels with their colours.
struct ShownLine {
    const ChatItem* item;
    Vec2 position;
    Size size;
    std::vector<std::pair<std::string, Color3B>> labels;
};

void collectLabels(const engine::Node& node, std::vector<std::pair<std::string, Color3B>>& labels) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        labels.emplace_back(label->getString(), label->getColor());
    for (const auto& child : node.getChildren()) collectLabels(*child, labels);
}

void collectLines(const engine::Node& node, std::vector<ShownLine>& lines) {
    if (const auto* item = dynamic_cast<const ChatItem*>(&node)) {
        ShownLine& line = lines.emplace_back(item, item->getPosition(), item->getContentSize());
        collectLabels(*item, line.labels);
        return;
    }
    for (const auto& child : node.getChildren()) collectLines(*child, lines);
}

std::vector<ShownLine> linesOf(const Chat& chat) {
    std::vector<ShownLine> lines;
    collectLines(chat, lines);
    return lines;
}

OPlayerChat line(int senderId, std::string name, std::string text) {
    return {.kind = ChatChannel::Everyone, .senderId = senderId, .senderName = name, .text = text};
}

class ChatLines : public CoreTest {
protected:
    ChatLines() { OPlayerInfo::getInstance()->userId = kOwnId; }

    // Shows `before`, then `after`, and checks that the popup ends as one that only ever showed `after`,
    // keeping the items of the first `kept` lines.
    static void expectUpdate(const std::vector<OPlayerChat>& before, const std::vector<OPlayerChat>& after,
                             std::size_t kept) {
        const RefPtr<Chat> chat = make<Chat>();
        chat->showMessages(before);
        const std::vector<ShownLine> old = linesOf(*chat);
        chat->showMessages(after);
        const std::vector<ShownLine> updated = linesOf(*chat);

        const RefPtr<Chat> fresh = make<Chat>();
        fresh->showMessages(after);
        const std::vector<ShownLine> expected = linesOf(*fresh);
        ASSERT_EQ(updated.size(), expected.size());
        for (std::size_t i = 0; i < updated.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(updated[i].position, expected[i].position);
            EXPECT_EQ(updated[i].size, expected[i].size);
            EXPECT_EQ(updated[i].labels, expected[i].labels);
            // The items taken out are not freed before the next frame, so a new one cannot reuse an address.
            EXPECT_EQ(i < old.size() && updated[i].item == old[i].item, i < kept);
        }
    }
};

TEST_F(ChatLines, ShowingLinesAgainKeepsTheItemsOfTheSameFirstLinesAndLaysOutAsANewPopup) {
    const OPlayerChat own = line(kOwnId, "Me", "Hello there, everyone at the tables");
    const OPlayerChat other = line(3, "Anh", "Hi :)");
    const OPlayerChat longer = line(4, "Binh", std::string(300, 'w'));
    struct Case {
        std::vector<OPlayerChat> before;
        std::vector<OPlayerChat> after;
        std::size_t kept;
    };
    const Case cases[] = {
        {{own, other}, {own, other}, 2},
        {{own, other}, {own, other, longer}, 2},
        {{own, other, longer}, {own, longer}, 1},
        {{own, other}, {other}, 0},
        {{own, other}, {}, 0},
        {{}, {longer, own}, 0},
        {{other}, {line(3, "Anh", "Hi :(")}, 0},
        {{other}, {line(3, "An", "Hi :)")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before.size() << " lines, then " << c.after.size());
        expectUpdate(c.before, c.after, c.kept);
    }
}

TEST_F(ChatLines, ALineIsBuiltAgainOnceItsSenderIsNoLongerTheUser) {
    const OPlayerChat own = line(kOwnId, "Me", "Mine");
    const RefPtr<Chat> chat = make<Chat>();
    chat->showMessages({own});
    const std::vector<ShownLine> before = linesOf(*chat);

    OPlayerInfo::getInstance()->userId = kOwnId + 1;
    chat->showMessages({own});
    const std::vector<ShownLine> after = linesOf(*chat);
    ASSERT_EQ(after.size(), 1U);
    EXPECT_NE(after[0].item, before[0].item);
    EXPECT_NE(after[0].labels.front().second, before[0].labels.front().second) << "the name's colour";
}

}  // namespace
}  // namespace kovrane
