#include "core/DeviceId.h"
#include "core/Dispatcher.h"
#include "core/Hooks.h"
#include "core/Send.h"
#include "tests/core/network/NetworkFixture.h"

namespace kovrane {
namespace {

using standin::Writer;
using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

struct User : UserHooks {
    explicit User(Calls& calls) : calls(calls) {}
    bool isReloginPending() override { return pending; }
    void setReloginPending() override { pending = true; }
    void loginWithSavedAccount() override {
        if (std::exchange(pending, false)) calls.push_back("login again");
    }
    Calls& calls;
    bool pending = false;
};

struct Overlays : OverlayHooks {
    explicit Overlays(Calls& calls) : calls(calls) {}
    void showReconnecting() override { calls.push_back("spinner"); }
    Calls& calls;
};

struct Screens : ScreenHooks {
    explicit Screens(Calls& calls) : calls(calls) {}
    engine::Node* prepareScreen(Screen) override { return engine::Node::create(); }
    void autoLogin() override { calls.push_back("auto login"); }
    Calls& calls;
};

class Connection : public NetworkFixture {
protected:
    Connection() {
        installConnection();
        UserHooks::install<User>(calls);
        OverlayHooks::install<Overlays>(calls);
        ScreenHooks::install<Screens>(calls);
        Dispatcher::getInstance()->on(
            Command::ChatMessage, [this](DantaInChim& message) { heard.push_back(message.readString()); });
        Stage::getInstance()->getScene()->addChild(OSocket::getInstance());
    }

    void tick(int times = 1) { run(times, OSocket::kTickSeconds); }

    void configure() {
        state().configured = true;
        state().setMiniGameMode(false);
        state().setDownloading(false);
    }

    void enterHall() {
        configure();
        Stage::getInstance()->showHall();
        tick(2);
    }

    void say(const std::string& text) { server.push(Command::ChatMessage, Writer().string(text)); }
    void greet() {
        server.push(Command::ServerHello, Writer().byte(9));
        tick(2);
    }

    // The ticks, counted from now, in which the server got a ping.
    std::vector<int> pingsWithin(
        int ticks, const std::function<void()>& beforeEach = [] {}) {
        std::vector<int> pings;
        for (int i = 1; i <= ticks; ++i) {
            server.clearRequests();
            beforeEach();
            tick();
            if (server.received(Command::Ping)) pings.push_back(i);
        }
        return pings;
    }

    Calls calls;
    std::vector<std::string> heard;
};

TEST_F(Connection, AnswersEachGreetingWithAHelloUntilConfigured) {
    send(Command::Logout);
    tick(3);
    ASSERT_EQ(server.requests().size(), 1u) << "the request made before connecting is lost";
    EXPECT_EQ(server.lastPayload(Command::Hello),
              Writer().int32(1).byte(4).int32(4223).string(getDeviceId()).byte(0).string("0").bytes());

    greet();
    configure();
    greet();
    EXPECT_EQ(server.payloads(Command::Hello).size(), 2u);
    EXPECT_EQ(state().serverHour, 9);
}

TEST_F(Connection, OnceDownloadsAreDoneAGreetingLeadsToTheLogin) {
    configure();
    state().setDownloading(true);
    tick(2);
    EXPECT_EQ(Stage::getInstance()->getScreen(), Screen::Loading);

    state().setDownloading(false);
    greet();
    EXPECT_EQ(Stage::getInstance()->getScreen(), Screen::Login);

    state().setMiniGameMode(true);
    greet();
    EXPECT_THAT(calls, IsEmpty());
    state().setMiniGameMode(false);
    greet();
    EXPECT_THAT(calls, ElementsAre("auto login"));
}

TEST_F(Connection, ABadMessageCostsOnlyItselfAndRequestsEchoTheLastHeader) {
    enterHall();
    server.link().fragment(1);
    say("first");
    server.link().send(Writer().int32(4));
    server.push(Command::ChatMessage, Writer().int16(50).byte('x'));
    say("second");
    server.setEcho(0x01020304);
    server.push(31000, Writer().int32(7));
    tick();
    EXPECT_THAT(heard, ElementsAre("first", "second"));

    send(Command::SendChat, Byte{5});
    tick();
    EXPECT_EQ(server.requests().back().echo, 0x01020304);
    EXPECT_THAT(server.lastPayload(Command::SendChat), ElementsAre(5));
    EXPECT_EQ(server.link().connections(), 1);
}

TEST_F(Connection, AMessageTooShortForItsHeaderIsEchoedAsMinusOne) {
    enterHall();
    server.setEcho(0x01020304);
    say("first");
    server.link().send(Writer().int32(7).int16(4099).byte(0));
    tick();
    send(Command::SendChat, Byte{5});
    tick();
    EXPECT_EQ(server.requests().back().echo, -1);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Connection, SilenceEarnsThreePingsAndThenANewConnectionWithANewLogin) {
    configure();
    Stage::getInstance()->showHall();
    server.link().stall();
    tick();
    // A ping queued in one tick is written in the next.
    EXPECT_THAT(pingsWithin(123), ElementsAre(32, 63, 94));
    EXPECT_EQ(server.link().connections(), 1);
    tick();
    EXPECT_EQ(server.link().connections(), 2);
    EXPECT_THAT(calls, ElementsAre("spinner"));

    server.link().stall(false);
    tick(2);
    EXPECT_THAT(calls, ElementsAre("spinner", "login again"));
    EXPECT_FALSE(server.received(Command::Hello));
}

TEST_F(Connection, AnyByteCountsAsLifeAndAnIdleClientPingsEveryTenSeconds) {
    server.mute(Command::Ping);
    enterHall();
    server.link().send(Writer().int32(1000));
    EXPECT_THAT(pingsWithin(210, [this] { server.link().send({0}); }), ElementsAre(100, 200));
}

TEST_F(Connection, ALostConnectionIsReplacedByOneThatRemembersNothing) {
    const std::function<void()> losses[] = {[this] { server.link().drop(); },
                                            [this] { server.link().send(Writer().int32(3)); },
                                            [] { OSocket::getInstance()->requestReconnect(); }};
    enterHall();
    for (const auto& lose : losses) {
        const int before = server.link().connections();
        server.setEcho(77);
        say("last words");
        server.poll();
        lose();
        tick();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("last words"));
        EXPECT_EQ(server.link().connections(), before + 1);

        send(Command::SendChat);
        tick();
        EXPECT_EQ(server.requests().back().echo, 0);
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("spinner", "login again"));
    }
}

TEST_F(Connection, AServerThatIsDownIsTriedEveryTickAtNoCost) {
    enterHall();
    const std::size_t objects = engine::Ref::liveCount();
    server.link().refuse();
    server.link().drop();
    tick(50);
    EXPECT_EQ(state().connectAttempts, 51);
    EXPECT_EQ(engine::Ref::liveCount(), objects);
    EXPECT_THAT(calls, ElementsAre("spinner"));

    server.link().refuse(false);
    tick();
    EXPECT_TRUE(OSocket::getInstance()->isConnected());
}

TEST_F(Connection, WhileMinimisedItOnlyPingsAndLeavesALossForTheReturn) {
    server.mute(Command::Ping);
    enterHall();
    state().inBackground = true;
    engine::Director::getInstance()->pause();
    EXPECT_THAT(pingsWithin(210), ElementsAre(100, 200));
    server.link().drop();
    tick(5);
    EXPECT_EQ(server.link().connections(), 1);

    state().inBackground = false;
    tick();
    EXPECT_EQ(server.link().connections(), 2);
}

}  // namespace
}  // namespace kovrane
