#include <gmock/gmock.h>

#include "core/Command.h"
#include "standin/Server.h"
#include "standin/services/Accounts.h"
#include "tests/journeys/program/LoginForm.h"
#include "tests/journeys/program/ServeUntil.h"
#include "tests/support/VirtualDisplay.h"

namespace kovrane {
namespace {

// The real program in a real window, with nothing but mouse, keyboard and screen to go by.
TEST(Program, TakesAPlayerFromTheFirstStartToTheHallAndOutAgain) {
    standin::Server server;
    engine::VirtualDisplay display;
    std::vector<std::string> environment = display.environment();
    environment.push_back("KOVRANE_SERVER=" + server.address());
    engine::ChildProcess client({KOVRANE_PROGRAM}, environment);
    display.findWindow("Kovrane");

    const auto showsLoginButton = [&] { return kovrane::showsLoginButton(display); };
    // The window shows a frame some time after the client has moved on, so each step waits until the screen
    // that it acts on is itself on show, not merely until the one before has gone.
    const auto showsHall = [&] { return kovrane::showsHall(display); };

    ASSERT_TRUE(serveUntil(server, showsLoginButton));
    display.click(kUserNameBox);
    display.type("marigold");
    display.click(kPasswordBox);
    display.type("Tr1ckster");
    display.click(kLoginButton);
    ASSERT_TRUE(serveUntil(server, [&] { return server.received(Command::Login) && showsHall(); }));
    EXPECT_EQ(server.get<standin::Accounts>().user().userName, "marigold");

    // Only in the hall does Escape log out.
    display.key("Escape");
    ASSERT_TRUE(serveUntil(server, [&] { return server.received(Command::Logout) && showsLoginButton(); }));
    display.key("Escape");
    EXPECT_EQ(client.wait(), 0);
}

}  // namespace
}  // namespace kovrane
