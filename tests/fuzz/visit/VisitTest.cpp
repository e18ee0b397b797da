#include <gtest/gtest.h>

#include "tests/fuzz/Program.h"
#include "tests/fuzz/Visit.h"

namespace kovrane::fuzz {
namespace {

// Something to do at every place: look around, click where buttons are, type, lose the line and come back.
Program busyVisit(Place place) {
    return {.place = place,
            .steps = {Wait{30}, Click{{400, 240}}, Wait{10}, Click{{760, 450}}, Wait{10}, Press{'a'},
                      Press{engine::Key::Return}, Click{{40, 450}}, Wait{20}, HangUp{}, Wait{150},
                      Click{{400, 60}}, Wait{30}}};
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
