#include <gmock/gmock.h>

#include <sstream>

#include "core/Stage.h"
#include "engine/Label.h"
#include "popups/chat/ChatAreaList.h"
#include "popups/chat/ChatRow.h"
#include "tests/support/UserTest.h"

namespace kovrane {
namespace {

// Where each node of a row stands, whether it shows and what it reads.
void describe(const engine::Node& node, std::ostream& out) {
    out << '(' << node.getPosition().x << ',' << node.getPosition().y << (node.isVisible() ? "" : " hidden");
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        out << " \"" << label->getString() << '"';
    for (const auto& child : node.getChildren()) describe(*child, out);
    out << ')';
}

struct ShownRow {
    const ChatRow* row;
    std::string look;
};

std::vector<ShownRow> rowsOf(const ChatAreaList& list) {
    std::vector<ShownRow> rows;
    for (const ChatRow* row : list.getRows<ChatRow>()) {
        std::ostringstream look;
        look << (row->isSelected() ? "selected " : "") << (row->isHighlighted() ? "lit " : "");
        describe(*row, look);
        rows.push_back({row, look.str()});
    }
    return rows;
}

class ChatChannels : public UserTest {
protected:
    ChatChannels() { logIn(); }

    static void hear(int kind, const std::string& text) {
        receive(Command::ChatMessage, Byte{kind}, text, Int32{0}, Int32{kBob}, "Bob");
    }

    // Brings `list` up to date and checks that it ends as a list built now, keeping the rows of the channels
    // that were offered before.
    static void expectLikeANewList(ChatAreaList& list) {
        const std::vector<ShownRow> before = rowsOf(list);
        list.updateChannels();
        const std::vector<ShownRow> updated = rowsOf(list);
        const std::vector<ShownRow> expected = rowsOf(*make<ChatAreaList>(Callback<>{}));
        ASSERT_EQ(updated.size(), expected.size());
        for (std::size_t i = 0; i < updated.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(updated[i].look, expected[i].look);
        }
        const std::vector<ChatMode> offered = OChat::getInstance()->getChannels();
        std::size_t kept = 0;
        for (const ShownRow& row : updated) kept += std::ranges::count(before, row.row, &ShownRow::row);
        const auto wasOffered = [&](const ChatMode& channel) { return std::ranges::count(shown, channel); };
        EXPECT_EQ(kept, static_cast<std::size_t>(std::ranges::count_if(offered, wasOffered)));
        shown = offered;
    }

    static constexpr int kBob = 8;
    static inline std::vector<ChatMode> shown;
};

TEST_F(ChatChannels, ChangingPlaceKeepsTheRowsOfTheChannelsStillOfferedAndEndsAsANewList) {
    const RefPtr<ChatAreaList> list = make<ChatAreaList>(Callback<>{});
    shown = OChat::getInstance()->getChannels();
    for (int kind = 1; kind <= 6; ++kind) hear(kind, "line " + std::to_string(kind));
    hear(1, "another");
    OChat::getInstance()->currentChannel = ChatChannel::Room;

    Stage::getInstance()->showRoom();
    expectLikeANewList(*list);
    sitAtTable();
    expectLikeANewList(*list);
    expectLikeANewList(*list);
    OChat::getInstance()->currentChannel = ChatChannel::Everyone;
    Stage::getInstance()->showRoom();
    expectLikeANewList(*list);
    Stage::getInstance()->showHall();
    expectLikeANewList(*list);
    EXPECT_EQ(list->getRows().size(), 1U);
}

}  // namespace
}  // namespace kovrane
