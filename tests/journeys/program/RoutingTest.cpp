#include "core/Dispatcher.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

// Everything that the server may send, as runs from a first id to a last.
constexpr std::pair<int, int> kServerCommands[]{
    {181, 181},   {4097, 4104}, {4106, 4109}, {4112, 4118}, {4121, 4121}, {4128, 4154}, {4160, 4168},
    {4176, 4176}, {4186, 4187}, {4208, 4214}, {4216, 4225}, {4227, 4229}, {4240, 4244}, {4273, 4276},
    {4279, 4280}, {4283, 4283}, {4288, 4307}, {4320, 4327}, {4352, 4354}, {4356, 4356}, {4368, 4369},
    {4374, 4374}, {4376, 4376}, {4378, 4378}, {4400, 4400}, {4416, 4420},
};

using Routing = Journey;

TEST_F(Routing, EveryServerCommandAndNoOtherReachesAHandler) {
    std::vector<int> expected;
    for (const auto& [first, last] : kServerCommands) {
        for (int id = first; id <= last; ++id) expected.push_back(id);
    }
    logIn();

    std::vector<int> handled;
    for (int id = 0; id <= INT16_MAX; ++id) {
        // Zeros read as empty texts and lists, so every handler runs to its end.
        DantaInChim payload(engine::Data(1024));
        if (Dispatcher::getInstance()->dispatch(static_cast<Command>(id), payload)) handled.push_back(id);
    }
    EXPECT_THAT(handled, testing::ContainerEq(expected));
}

}  // namespace
}  // namespace kovrane
