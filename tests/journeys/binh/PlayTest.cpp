#include <gmock/gmock.h>

#include "games/sam/binh/BinhPlayer.h"
#include "tests/journeys/binh/BinhJourney.h"

namespace kovrane {
namespace {

using standin::Bytes;
using standin::Writer;
using testing::ElementsAre;
using testing::IsEmpty;

// A high card, a pair and a full house.
const Bytes kHand{4, 13, 22, 24, 25, 30, 35, 40, 48, 49, 50, 44, 45};
// A high card, a pair and a pair.
const Bytes kSecondHand{5, 12, 20, 8, 9, 26, 31, 41, 52, 53, 36, 28, 16};
// Three of a kind in front of a high card.
const Bytes kMissetHand{32, 33, 34, 6, 10, 14, 21, 54, 7, 17, 27, 37, 47};
const Bytes kThirteenRanks{4, 9, 14, 19, 20, 25, 30, 35, 36, 41, 46, 51, 52};

class BinhPlay : public BinhJourney {
protected:
    int moneyAt(int number) const { return table().money(seat(number)); }

    Bytes balance(int number, int change) {
        table().credit(seat(number), change);
        return Writer().int32(idAt(number)).int32(moneyAt(number)).int32(change);
    }

    Bytes entry(int number, int gain, int type, const Bytes& combo = {}) {
        table().credit(seat(number), gain);
        return Writer().int32(idAt(number)).int32(gain).byte(type).raw(counted(combo));
    }

    // The user wins the back and the middle, seat 2 the front, and seat 3 is mis-set.
    Bytes results() {
        seat(2).data = seatBytes(kSecondHand);
        seat(3).data = seatBytes(kMissetHand);
        Writer out;
        out.number(0).int32(0);
        out.byte(3).raw(entry(2, 200, 1)).raw(entry(1, 0, 1)).raw(entry(3, -200, 255));
        out.byte(3).raw(entry(1, 400, 2, {25, 24})).raw(entry(2, -100, 2, {9, 8})).raw(entry(3, -300, 255));
        out.byte(3).raw(entry(1, 900, 7, {50, 49, 48, 45, 44})).raw(entry(2, -200, 2, {53, 52}));
        return out.raw(entry(3, -700, 255));
    }
};

TEST_F(BinhPlay, SwapsTwoCardsAndHandsTheArrangementIn) {
    startWith(kHand);
    wait(1.5f);
    tapPositions({0, 1});
    EXPECT_THAT(labels(), IsEmpty());
    waitForDeal(39);
    EXPECT_THAT(labels(), ElementsAre(506, 507, 512));
    EXPECT_TRUE(shows(kTimerBox));
    // The back row lies whole above the screen's lower edge.
    for (const Rect& card : ownCardBoxes()) EXPECT_GE(card.getMinY(), 0);

    tapPositions({5, 5, 0, 2});
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{1, 13, 22, 13, 4, 24, 25, 30, 35, 40, 48, 49, 50, 44, 45}));
    tap(kSubmit);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{3,  1,  0,  2, 2,  25, 24, 7,  5,  50, 49, 48, 45, 44,
                                               13, 22, 13, 4, 25, 24, 40, 35, 30, 50, 49, 48, 45, 44}));
    EXPECT_EQ(ownCards(), (Bytes{22, 13, 4, 25, 24, 40, 35, 30, 50, 49, 48, 45, 44}));
    EXPECT_FALSE(shows(kSubmit));

    act(kMe, kArranged);
    EXPECT_TRUE(played(PathId{948}));
    tapPositions({0, 2});
    EXPECT_THAT(takeMoves(), IsEmpty());
    act(2, kSeveralArranged, Writer().byte(3).int32(idAt(2)).int32(999).int32(idAt(3)));
    EXPECT_EQ(count(kDoneMark), 3U);
}

TEST_F(BinhPlay, SendsAMissetArrangementButNoneBeforeTheLastCardHasLanded) {
    startWith(kMissetHand);
    ASSERT_TRUE(waitFor(kSubmit));
    click(boxOf(kSubmit).center());
    const auto& own = static_cast<const BinhPlayer&>(playerAt(kMe));
    ASSERT_TRUE(waitUntil([&own] { return own.hand.size() == kBinhCardCount; }));
    EXPECT_THAT(labels(), IsEmpty()) << "The cards of the others are still on their way";
    wait(0.5f);
    EXPECT_THAT(takeMoves(), IsEmpty());
    EXPECT_THAT(labels(), ElementsAre(515, 515, 515));

    tap(kSubmit);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{3,  255, 3,  34, 33, 32, 255, 0,  255, 0,  13, 34,
                                               33, 32,  54, 21, 14, 10, 6,   47, 37,  27, 17, 7}));
}

TEST_F(BinhPlay, ASpecialHandsItselfInOnceAndSitsTheRowsOut) {
    dealWith(kThirteenRanks);
    tapPositions({0, 12});
    EXPECT_THAT(labels(), ElementsAre(517, 517, 517));
    takeMoves();
    wait(43);
    EXPECT_THAT(takeMoves(), IsEmpty());
    wait(32);
    const std::vector<Bytes> moves = takeMoves();
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0], (Bytes{3,  19, 3,  14, 9,  4, 19, 5,  35, 30, 25, 20, 19, 19, 5,  52, 51,
                               46, 41, 36, 13, 14, 9, 4,  35, 30, 25, 20, 19, 52, 51, 46, 41, 36}));

    Writer report;
    report.byte(2).raw(balance(kMe, 600)).byte(19).raw(counted(kThirteenRanks));
    act(2, kSpecialHands, report.raw(balance(2, -600)).byte(255).byte(0));
    EXPECT_THAT(labels(), ElementsAre(517));
    EXPECT_TRUE(shows("+600") && shows("-600") && panelShows(2, moneyAt(2)));

    seat(2).data = seatBytes(kSecondHand);
    const Bytes row = Writer().byte(2).raw(entry(kMe, 0, 19)).raw(entry(2, 0, 2));
    table().finish(1, Writer().number(0).int32(0).raw(row).raw(row).raw(row));
    wait(3.5f);
    EXPECT_THAT(labels(), ElementsAre(507));
    EXPECT_FALSE(shows("+600"));
}

TEST_F(BinhPlay, RevealsTheRowsFromBackToFrontAndEndsOnTheServersMoney) {
    dealWith(kHand);
    const int before = moneyAt(kMe);
    table().finish(1, results());
    wait(2.8f);
    EXPECT_EQ(openCardCount(), 0U);
    EXPECT_FALSE(shows(kSubmit) || shows(kTimerBox));

    wait(2);
    snapshot("binh_back");
    EXPECT_THAT(labels(), ElementsAre(507, 512, 515));
    EXPECT_EQ(openCardCount(), 5U + 13U);
    EXPECT_TRUE(shows("+900") && shows("-700") && panelShows(kMe, before + 900));
    EXPECT_TRUE(shows(PathId::WinResult));
    EXPECT_FALSE(shows(PathId::WinnerHalo));
    // A little above the middle of the panels.
    EXPECT_EQ(boxOf(PathId::WinEffectPrefix).center(), worldBox(&panelAt(kMe)).center() + Vec2(0, 5));
    EXPECT_EQ(boxOf(PathId::PlaceEffectPrefix).center().y, worldBox(&panelAt(3)).center().y + 5);
    for (const int number : {2, 3}) {
        const Rect name = boxOf(seat(number).player->fullName);
        EXPECT_FALSE(boxOf("-700").intersectsRect(name) || boxOf("-200").intersectsRect(name)) << number;
    }

    wait(3);
    EXPECT_THAT(labels(), ElementsAre(507, 507, 515));
    EXPECT_TRUE(shows("+400") && panelShows(kMe, before + 1300));
    EXPECT_FALSE(shows("-700") || shows("-300"));
    EXPECT_EQ(boxOf(cardPicture(24, CardSet::Large)).origin.y,
              boxOf(cardPicture(30, CardSet::Large)).origin.y + 15);

    wait(3);
    snapshot("binh_front");
    EXPECT_THAT(labels(), ElementsAre(506, 506, 515));
    EXPECT_TRUE(shows(PathId{601}));

    wait(2);
    snapshot("binh_total");
    EXPECT_THAT(labels(), IsEmpty());
    EXPECT_TRUE(shows("+1.300") && shows("-100") && shows("-1.200"));
    EXPECT_THAT(cutAmounts(), IsEmpty());
    // The user's own total rises where the hands' gains did, beside the panel and over the user's cards.
    for (const std::string& covered : coveredReadings({}, cardCorners(CardSet::Small)))
        EXPECT_THAT(covered, testing::StartsWith("+1.300 on an own card"));
    for (const int number : {1, 2, 3}) EXPECT_TRUE(panelShows(number, moneyAt(number))) << number;
    wait(3.5f);
    EXPECT_FALSE(shows("+1.300"));
}

TEST_F(BinhPlay, ANewRoundCutsTheShowShortAndALeaverDropsOutOfIt) {
    dealWith(kHand);
    table().finish(1, results());
    wait(3.15f);
    table().unseat(2);
    wait(3);
    EXPECT_THAT(labels(), ElementsAre(507, 515));

    table().newRound();
    wait(7);
    EXPECT_TRUE(ownCards().empty() && labels().empty() && shows(PathId::ReadyButton));
    EXPECT_FALSE(shows("+1.300"));
    EXPECT_TRUE(panelShows(3, moneyAt(3)));
}

TEST_F(BinhPlay, SettlesWithAPlayerWhoLeavesDuringTheDeal) {
    startWith(kHand);
    wait(1);
    act(3, kSettlement, Writer().raw(balance(3, -500)).byte(1).raw(balance(kMe, 500)));
    table().unseat(3);
    settle();
    EXPECT_TRUE(shows("+500") && panelShows(kMe, moneyAt(kMe)));
    waitForDeal(39);
    EXPECT_EQ(ownCards(), kHand);
    EXPECT_EQ(shownCards(CardSet::Small).size(), 13U);
    EXPECT_TRUE(shows(kSubmit));
}

TEST_F(BinhPlay, ComesBackToTheArrangementAsTheServerHasIt) {
    dealWith(kHand);
    seat(2).data = seatBytes(Bytes(13, kHidden), true);
    reconnect();
    EXPECT_TRUE(shows(kSubmit) && shows(kTimerBox));
    EXPECT_EQ(count(kDoneMark), 1U);
    tapPositions({0, 2});
    EXPECT_EQ(takeMoves().size(), 1U);

    seat(kMe).data = seatBytes(kHand, true);
    reconnect();
    tapPositions({0, 2});
    EXPECT_FALSE(shows(kSubmit));
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(BinhPlay, DropsReportsThatAreCutShortOrHoldImpossibleCards) {
    dealWith(kHand);
    const int money = moneyAt(kMe);
    const Bytes mine = Writer().int32(ownId()).int32(7).int32(-7);
    const auto special = [&](const Bytes& cards) -> Bytes {
        return Writer().byte(1).raw(mine).byte(19).raw(counted(cards));
    };
    const std::pair<int, Bytes> reports[] = {
        {kSeveralArranged, Writer().byte(2).int32(ownId()).int32(idAt(2))},
        {kSettlement, Writer().raw(mine).byte(1).raw(mine)},
        {kSpecialHands, special(kThirteenRanks)},
    };
    for (const auto& [subCommand, whole] : reports) {
        for (auto end = whole.begin(); end != whole.end(); ++end) {
            table().act(idAt(2), subCommand, Bytes(whole.begin(), end));
        }
    }
    for (const Bytes& cards : {Bytes(13, 4), Bytes(14, kHidden), Bytes{56}, Bytes{3}}) {
        act(2, kSpecialHands, special(cards));
        seat(kMe).data = seatBytes(cards);
        table().sendState();
    }
    settle();
    EXPECT_EQ(ownCards(), kHand);
    EXPECT_EQ(playerAt(kMe).money, money);
    EXPECT_TRUE(shows(kSubmit));

    Bytes cut = results();
    cut.pop_back();
    table().finish(1, cut);
    wait(4);
    EXPECT_THAT(labels(), IsEmpty());
    EXPECT_TRUE(shows("+1.300") && panelShows(kMe, moneyAt(kMe)));
}

}  // namespace
}  // namespace kovrane
