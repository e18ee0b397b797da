#include <atomic>
#include <sstream>
#include <thread>

#include "standin/Configuration.h"
#include "standin/DataTables.h"
#include "tests/standin/Visitor.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServerTest = Visitor;

TEST_F(ServerTest, GreetsAndAnswersRequestsHoweverTheyAreCut) {
    EXPECT_THAT(replyIds(), ElementsAre(4097));

    Reader stream(Writer().raw(requestFrame(1)).raw(requestFrame(2, {7, 8})));
    write(stream.raw(3));
    write(stream.raw(30));
    EXPECT_THAT(replyIds(), ElementsAre(4097));
    write(stream.rest());
    EXPECT_THAT(replyIds(), ElementsAre(4098));
    EXPECT_EQ(server.lastPayload(2), (Bytes{7, 8}));
}

TEST_F(ServerTest, OutlivesShortRequestsAndHangsUpOnBrokenFrames) {
    send(17, {0});
    EXPECT_TRUE(server.link().isConnected());
    write(Writer().int32(5));
    EXPECT_FALSE(server.link().isConnected());

    connect();
    EXPECT_THAT(replyIds(), ElementsAre(4097));
}

TEST_F(ServerTest, HangsUpOnAClientThatFallsSilent) {
    server.link().allowSilence(false);
    server.advance(Link::kLongestSilence - 1);
    send(1);
    server.advance(Link::kLongestSilence - 1);
    EXPECT_TRUE(server.link().isConnected());
    server.advance(2);
    EXPECT_FALSE(server.link().isConnected());

    connect();
    server.advance(Link::kLongestSilence - 1);
    EXPECT_TRUE(server.link().isConnected());
}

TEST_F(ServerTest, RepliesCanBeReplacedMutedAndRestored) {
    replies();
    server.answerWith(1, 4100);
    send(1);
    server.mute(1);
    send(1);
    server.restore(1);
    send(1);
    EXPECT_THAT(replyIds(), ElementsAre(4100, 4097));
}

TEST_F(ServerTest, CountsAFrameAsSentOnlyWhenAllOfItHasLeft) {
    replies();
    server.link().stall();
    server.link().fragment(10);
    send(1);
    EXPECT_THAT(replyIds(), IsEmpty());

    server.link().stall(false);
    EXPECT_THAT(replyIds(), IsEmpty());
    EXPECT_EQ(server.link().traffic().framesSent, 1u);
    server.poll();
    EXPECT_THAT(replyIds(), ElementsAre(4097));
    EXPECT_EQ(server.link().traffic().framesSent, 2u);
}

TEST_F(ServerTest, SaysWhichPortIsTaken) {
    EXPECT_THAT(
        [this] { Link second(server.port()); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::to_string(server.port()))));
}

// Servers share the standard tables, so what one test changes must not reach another's.
TEST(Configuration, ChangingOnesTablesLeavesTheOthersAlone) {
    const Configuration standard = Configuration::standard("http://here/");
    Configuration changed = Configuration::standard("http://here/");
    const Configuration elsewhere = Configuration::standard("http://there/");
    changed.paths.push_back("extra.png");
    changed.texts.set(1, "changed");

    const Configuration again = Configuration::standard("http://here/");
    for (const Configuration* untouched : {&standard, &again}) {
        EXPECT_EQ(untouched->paths.size() + 1, changed.paths.size());
        EXPECT_NE(untouched->texts[1], "changed");
        EXPECT_EQ(untouched->encode(), standard.encode());
    }
    EXPECT_EQ(changed.paths[changed.paths.size() - 1], "extra.png");
    EXPECT_EQ(changed.texts[1], "changed");
    EXPECT_NE(elsewhere.encode(), standard.encode());
    EXPECT_EQ(Configuration::standard("http://there/").encode(), elsewhere.encode());
}

// A table keeps its encoding while it is unchanged; changing it, alone or in a copy, must not send the old
// one.
TEST(Configuration, EncodesATableAgainOnceItChanged) {
    const auto encoding = [](std::initializer_list<std::string> entries) {
        Writer out;
        out.int32(std::ssize(entries));
        for (const std::string& entry : entries) out.string(entry);
        return out.bytes();
    };
    SharedTable alone{"a", "b"};
    EXPECT_EQ(alone.encoded(), encoding({"a", "b"}));
    alone.set(1, "changed");
    EXPECT_EQ(alone.encoded(), encoding({"a", "changed"}));
    alone.push_back("");
    EXPECT_EQ(alone.encoded(), encoding({"a", "changed", ""}));

    SharedTable copy = alone;
    copy.set(0, "copied");
    EXPECT_EQ(copy.encoded(), encoding({"copied", "changed", ""}));
    EXPECT_EQ(alone.encoded(), encoding({"a", "changed", ""}));
    EXPECT_EQ(SharedTable().encoded(), encoding({}));
}

// Servers on several threads send the one standard configuration at once.
TEST(Configuration, EncodesTheSharedTablesOnSeveralThreadsAlike) {
    const Configuration standard = Configuration::standard("http://here/");
    std::vector<Bytes> sent(4);
    {
        std::vector<std::jthread> servers;
        for (Bytes& bytes : sent) {
            servers.emplace_back([&bytes] { bytes = Configuration::standard("http://here/").encode(); });
        }
    }
    for (const Bytes& bytes : sent) EXPECT_EQ(bytes, sent.front());
    Configuration changed = standard;
    changed.texts.set(1, "changed");
    EXPECT_NE(changed.encode(), sent.front());
    EXPECT_EQ(standard.encode(), sent.front());
}

// Copies of a table are values: each thread may read or change its own with no lock, even when they share
// their entries, and even when the other thread drops its copy first. Here the changing thread learns that
// the copy is gone by a flag that orders nothing, so only the table itself can order the reads before the
// change.
TEST(Configuration, ChangesATableWhoseCopyWasReadAndDroppedOnAnotherThread) {
    SharedTable table{"a", "b"};
    std::atomic<bool> dropped = false;
    std::string read;
    std::jthread server([copy = SharedTable(table), &dropped, &read]() mutable {
        read = copy[1];
        copy = SharedTable();
        dropped.store(true, std::memory_order_relaxed);
    });
    while (!dropped.load(std::memory_order_relaxed)) std::this_thread::yield();
    table.set(1, "changed");
    server.join();
    EXPECT_EQ(read, "b");
    EXPECT_EQ(table[1], "changed");
}

TEST(DataTable, KeepsQuotedBlanksAndRefusesDisorder) {
    std::istringstream good("# note\n\n1\t\" a \"\n3\tb\\nc\t40x40\n4\t\"\"\n");
    EXPECT_EQ(readDataTable(good), (DataTable{{1, " a "}, {3, "b\nc"}, {4, ""}}));

    for (const char* text : {"2\ta\n2\tb\n", "2\ta\n1\tb\n", "1 a\n", "x\ta\n"}) {
        std::istringstream bad(text);
        EXPECT_THROW(readDataTable(bad), std::runtime_error) << text;
    }
}

// The client swaps small letters and capitals by these ids, and deletes a letter whose partner is empty.
TEST(DataTable, EveryLetterHasItsCapital) {
    constexpr int kFirstSmall = 875, kLetters = 93, kMessageAmongCapitals = 1020;
    for (int small = kFirstSmall; small < kFirstSmall + kLetters; ++small) {
        const std::string& letter = textTable().at(small);
        if (small + kLetters == kMessageAmongCapitals) {
            EXPECT_EQ(letter, "");
        } else {
            EXPECT_EQ(letter.size(), textTable().at(small + kLetters).size()) << small;
        }
    }
}

}  // namespace
}  // namespace standin
