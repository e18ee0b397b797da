#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "engine/SmallVector.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

// A value that counts the live ones and can act as it dies.
struct Probe {
    explicit Probe(int value) : value(value) { ++live; }
    Probe(const Probe& other) : value(other.value), onDeath(other.onDeath) { ++live; }
    Probe(Probe&& other) noexcept
        : value(std::exchange(other.value, -1)), onDeath(std::exchange(other.onDeath, nullptr)) {
        ++live;
    }
    Probe& operator=(const Probe&) = default;
    Probe& operator=(Probe&& other) noexcept {
        value = std::exchange(other.value, -1);
        onDeath = std::exchange(other.onDeath, nullptr);
        return *this;
    }
    ~Probe() {
        --live;
        if (onDeath) onDeath(value);
    }

    static inline int live = 0;
    int value;
    std::function<void(int)> onDeath;
};

constexpr std::size_t kRoom = 3;
using Probes = SmallVector<Probe, kRoom>;

std::vector<int> valuesOf(const Probes& probes) {
    std::vector<int> values;
    for (const Probe& probe : probes) values.push_back(probe.value);
    return values;
}

Probes probesUpTo(int count) {
    Probes probes;
    for (int value = 0; value < count; ++value) probes.emplace_back(value);
    return probes;
}

class SmallVectorTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Probe::live, 0) << "an element was lost or died twice"; }
};

// In place, just full, and on the heap: each copy and move holds the same elements, once each.
TEST_F(SmallVectorTest, CopiesAndMovesKeepEveryElementOnceInPlaceAndOnTheHeap) {
    for (const int count : {0, 1, 3, 4, 10}) {
        SCOPED_TRACE(count);
        std::vector<int> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        Probes original = probesUpTo(count);
        EXPECT_THAT(valuesOf(original), ElementsAreArray(expected));
        EXPECT_GE(original.capacity(), original.size());

        Probes copy(original);
        Probes moved(std::move(copy));
        EXPECT_TRUE(copy.empty());
        Probes assigned = probesUpTo(2);
        assigned = original;
        Probes moveAssigned = probesUpTo(5);
        moveAssigned = std::move(assigned);
        EXPECT_TRUE(assigned.empty());
        for (const Probes* probes : {&original, &moved, &moveAssigned}) {
            EXPECT_THAT(valuesOf(*probes), ElementsAreArray(expected));
        }
        EXPECT_EQ(Probe::live, 3 * count);

        // A moved-from list is empty and works as a new one.
        copy.emplace_back(7);
        EXPECT_THAT(valuesOf(copy), ElementsAreArray({7}));
    }
}

TEST_F(SmallVectorTest, AddingAnElementOfItsOwnWhileGrowingCopiesItBeforeItMoves) {
    Probes probes = probesUpTo(kRoom);
    probes.push_back(probes.front());
    probes.push_back(probes.back());
    EXPECT_THAT(valuesOf(probes), ElementsAreArray({0, 1, 2, 0, 0}));
}

// Appending copies the range after what is there, in place while it fits and on the heap past that.
TEST_F(SmallVectorTest, AppendingARangeKeepsWhatWasThereAndCopiesTheRangeOnce) {
    for (const int appended : {0, 1, 2, 5}) {
        SCOPED_TRACE(appended);
        const Probes source = probesUpTo(appended);
        Probes probes = probesUpTo(1);
        probes.append(source.begin(), source.end());
        std::vector<int> expected{0};
        for (int value = 0; value < appended; ++value) expected.push_back(value);
        EXPECT_THAT(valuesOf(probes), ElementsAreArray(expected));
        EXPECT_EQ(Probe::live, 1 + 2 * appended);
    }
}

TEST_F(SmallVectorTest, ClearingKeepsTheRoomOnTheHeap) {
    Probes probes = probesUpTo(10);
    const std::size_t capacity = probes.capacity();
    const Probe* room = probes.data();
    probes.clear();
    EXPECT_TRUE(probes.empty());
    EXPECT_EQ(Probe::live, 0);
    for (int value = 0; value < 10; ++value) probes.emplace_back(value);
    EXPECT_EQ(probes.capacity(), capacity);
    EXPECT_EQ(probes.data(), room);
}

// Whatever is removed, the others keep their order, and the removed die only once the list is whole: as each
// dies it finds only those kept, and may add to the list.
TEST_F(SmallVectorTest, ErasedElementsDieOnlyOnceTheOthersAreInPlace) {
    struct Case {
        int count;
        std::vector<int> removed;
    };
    for (const auto& [count, removed] : std::vector<Case>{{1, {0}},
                                                          {3, {}},
                                                          {3, {0}},
                                                          {3, {1}},
                                                          {3, {0, 1, 2}},
                                                          {8, {0, 3, 7}},
                                                          {8, {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(testing::Message() << count << " less " << testing::PrintToString(removed));
        const auto isRemoved = [&](int value) { return std::ranges::find(removed, value) != removed.end(); };
        std::vector<int> kept;
        for (int value = 0; value < count; ++value) {
            if (!isRemoved(value)) kept.push_back(value);
        }

        // What the list should begin with, and what the dying add after that.
        const auto isWhole = [&](const std::vector<int>& values) {
            return values.size() >= kept.size() && std::equal(kept.begin(), kept.end(), values.begin()) &&
                   std::all_of(values.begin() + kept.size(), values.end(),
                               [](int value) { return value >= 100; });
        };

        Probes probes = probesUpTo(count);
        std::vector<int> died;
        for (Probe& probe : probes) {
            probe.onDeath = [&](int value) {
                died.push_back(value);
                EXPECT_TRUE(isWhole(valuesOf(probes))) << "while " << value << " died";
                probes.emplace_back(100 + value);
            };
        }
        const std::size_t erased = probes.eraseIf([&](const Probe& probe) { return isRemoved(probe.value); });

        EXPECT_EQ(erased, removed.size());
        EXPECT_THAT(died, testing::UnorderedElementsAreArray(removed));
        EXPECT_TRUE(isWhole(valuesOf(probes)));
        EXPECT_EQ(probes.size(), count);
        for (Probe& probe : probes) probe.onDeath = nullptr;
    }
}

}  // namespace
}  // namespace engine
