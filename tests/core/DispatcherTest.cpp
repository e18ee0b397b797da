#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

struct Names : Singleton<Names> {
    void onName(DantaInChim& message) { all.push_back(message.readString()); }

    std::vector<std::string> all;
};

using Dispatching = CoreTest;

TEST_F(Dispatching, UnknownAndBrokenMessagesCostOnlyThemselves) {
    Dispatcher::getInstance()->on(Command::MessageLine, &Names::onName);
    EXPECT_FALSE(receive(Command{4208}, "guild"));
    EXPECT_FALSE(receive(Command::MessageLine, Int16{9}));
    EXPECT_TRUE(receive(Command::MessageLine, "An"));
    EXPECT_THAT(Names::getInstance()->all, ElementsAre("An"));
}

TEST_F(Dispatching, ASingletonThatWasReplacedStillGetsItsMessages) {
    Dispatcher::getInstance()->on(Command::MessageLine, &Names::onName);
    receive(Command::MessageLine, "An");
    Names::destroyInstance();
    receive(Command::MessageLine, "Binh");
    EXPECT_THAT(Names::getInstance()->all, ElementsAre("Binh"));
}

TEST_F(Dispatching, AHandlerReplacedEvenByItselfRunsToItsEndAndOnlyItsSuccessorGetsTheNextMessage) {
    Dispatcher& dispatcher = *Dispatcher::getInstance();
    std::vector<std::string> seen;
    dispatcher.on(Command::MessageLine,
                  [&seen](DantaInChim& message) { seen.push_back("lost " + message.readString()); });
    dispatcher.on(Command::MessageLine, [&](DantaInChim& message) {
        // Registers many, so that the table moves while this one runs.
        for (int command = 30000; command < 30100; ++command)
            dispatcher.on(static_cast<Command>(command), [](DantaInChim&) {});
        dispatcher.on(Command::MessageLine,
                      [&seen](DantaInChim& later) { seen.push_back("new " + later.readString()); });
        seen.push_back("old " + message.readString());
    });
    dispatcher.on(Command::ServerHello, [&seen](DantaInChim&) { seen.push_back("hello"); });

    EXPECT_TRUE(receive(Command::MessageLine, "An"));
    EXPECT_TRUE(receive(Command::MessageLine, "Binh"));
    EXPECT_TRUE(receive(Command{30050}));
    EXPECT_TRUE(receive(Command::ServerHello));
    EXPECT_FALSE(receive(Command{30100}));
    EXPECT_THAT(seen, ElementsAre("old An", "new Binh", "hello"));
}

TEST_F(Dispatching, TheHeaderEndsWhereThePayloadBegins) {
    DantaInChim whole = message(Int16{4097}, Int32{77}, Int32{5}, Byte{12});
    const MessageHeader header = MessageHeader::read(whole);
    EXPECT_EQ(header.command, Command::ServerHello);
    EXPECT_EQ(header.echo, 77);
    EXPECT_EQ(whole.readByte(), 12);

    DantaInChim cut = message(Int16{4097});
    EXPECT_EQ(MessageHeader::read(cut).echo, -1);
}

}  // namespace
}  // namespace kovrane
