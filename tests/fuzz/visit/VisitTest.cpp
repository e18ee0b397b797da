#include <gtest/gtest.h>

#include "tests/fuzz/Program.h"
#include "tests/fuzz/Visit.h"

namespace kovrane::fuzz {
namespace {

// Something to do at every place: look around, click where buttons are, type, lose the line and come back.
Program busyVisit(Place place) {
    return {.place = place,
            .steps = {Wait{30}, Click{{400, 240}}, Wait{10}, Wheel{{400, 240}, -3}, Click{{760, 450}},
                      Wait{10}, Press{'a'}, Press{engine::Key::Return}, Click{{40, 450}}, Wait{20}, HangUp{},
                      Wait{150}, Click{{400, 60}}, Wait{30}}};
}

// Clicks are written as they were before the wheel came, so that the inputs kept from then mean the same.
TEST(FuzzInput, AWheelIsAClickWithMoreToSay) {
    const Program program{.steps = {Click{{10, 20}}, Wheel{{10, 20}, 3}, Wheel{{10, 20}, -21}}};
    const engine::Data bytes = encode(program);
    EXPECT_EQ(bytes.at(1), 3);
    const Program decoded = decode(bytes);
    ASSERT_EQ(decoded.steps.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Click>(decoded.steps[0]));
    EXPECT_EQ(std::get<Wheel>(decoded.steps[1]).notches, 3);
    EXPECT_EQ(std::get<Wheel>(decoded.steps[2]).notches, -21);
    EXPECT_EQ(encode(decoded), bytes);
}

// The fuzzer learns from what an input does, so a visit must not depend on the visits before it.
TEST(Visit, PlaysTheSameProgramTheSameWayWhateverCameBefore) {
    Visit visit;
    std::vector<Outcome> first;
    for (const Place place : kPlaces) visit.run(busyVisit(place), &first.emplace_back());
    for (std::size_t at = kPlaces.size(); at-- > 0;) {
        Outcome again;
        visit.run(busyVisit(kPlaces[at]), &again);
        EXPECT_FALSE(again.requests.empty()) << at;
        EXPECT_EQ(again.requests, first[at].requests) << at;
        EXPECT_EQ(again.texts, first[at].texts) << at;
    }
}

}  // namespace
}  // namespace kovrane::fuzz
