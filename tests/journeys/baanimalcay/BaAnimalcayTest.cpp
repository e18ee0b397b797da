#include "engine/LabelAtlas.h"
#include "standin/services/Accounts.h"
#include "tests/journeys/support/BettingJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBet = 0;
constexpr int kDeal = 1;
constexpr int kShow = 2;
constexpr PathId kBetButton{208};
constexpr PathId kBankerMark{386};
constexpr PathId kPlate{76};
constexpr PathId kTopPlate{77};
constexpr Vec2 kOwnRow{221, 94};
constexpr Vec2 kOnFirstCard = kOwnRow + Vec2{20, 30};

// The user sits on seat 1 and plays for 100 with seats 2 and 5.
class BaAnimalcayJourney : public BettingJourney {
protected:
    void setRecord(int number, int status = 0, int bet = 0, const Bytes& cards = {}, int points = -1) {
        Writer record;
        record.byte(0).byte(points).byte(status).int32(bet).int32(table().money(seat(number)));
        seat(number).data = record.raw(counted(cards));
    }

    void startHand(int bankerSeat) {
        enterTable(arrangeTable(GameType::BaAnimalcay, 1, {2, 5}));
        for (const int number : {1, 2, 5}) setRecord(number);
        table().start(idAt(bankerSeat));
        settle();
    }

    void bet(int number, int added, int total) {
        table().credit(seat(number), -added);
        act(number, kBet, Writer().int32(total));
    }

    Bytes dealtHands() const {
        Writer hands;
        hands.byte(3).int32(idAt(1)).raw({3, 4, 21, 40});
        for (const int number : {2, 5}) hands.int32(idAt(number)).raw({3, kHidden, kHidden, kHidden});
        return hands;
    }

    void setResult(int number, int place, int winnings, int bet, int points) {
        table().credit(seat(number), winnings);
        seat(number).result = place;
        setRecord(number, 3, bet, {5, 6, 7}, points);
    }

    Vec2 ownCardPosition(int index) const {
        return bettorAt(1).cardView().getChildren().at(index)->getPosition();
    }
};

TEST_F(BaAnimalcayJourney, BetsShowsAndIsPaidByTheBanker) {
    startHand(2);
    EXPECT_EQ(boxOf(kBankerMark).center().x, worldBox(&panelAt(2)).getMaxX());
    slideTo(115);
    tap(kBetButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kBet).int32(550).bytes()));
    EXPECT_EQ(sliderText(), "");
    bet(1, 550, 550);
    bet(5, 100, 100);
    bet(5, 200, 300);
    wait(0.3f);
    EXPECT_EQ(betText(5), "300");
    EXPECT_TRUE(showsServerBalances());

    act(2, kDeal, dealtHands());
    EXPECT_FALSE(shows(PathId::ShowButton));
    waitForDeal(9);
    EXPECT_EQ(shownCards(CardSet::Small), std::vector<int>(9, -1));
    tap(PathId::ShowButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{kShow}));
    act(1, kShow, {3, 4, 21, 40});
    EXPECT_THAT(cardsAt(1), ElementsAre(4, 21, 40));

    setResult(1, 1, 1100, 550, 9);
    setResult(2, 3, -250, 0, 6);
    setResult(5, 3, 0, 300, 2);
    table().finish(1, Writer().number(0));
    settle();
    EXPECT_TRUE(shows("9 pts"));
    EXPECT_FALSE(shows(PathId::WinResult));
    EXPECT_TRUE(showsServerBalances());
    wait(0.5f);
    EXPECT_TRUE(shows(PathId::WinResult));
    EXPECT_EQ(count(PathId::LoseResult), 2U);
    EXPECT_THAT(visibleNodes<MoveTrip>(), IsEmpty());
    wait(0.9f);
    // Two chips each for the bets of 550 and 300, and two for the banker's 250.
    EXPECT_EQ(visibleNodes<MoveTrip>().size(), 6U);
    EXPECT_EQ(betText(1), "");

    table().newRound();
    settle();
    EXPECT_THAT(shownCards(CardSet::Small), IsEmpty());
    EXPECT_FALSE(shows(PathId::WinResult));
    EXPECT_TRUE(shows(PathId::ReadyButton));
}

TEST_F(BaAnimalcayJourney, TurnsTheOwnCardsOverOnATapAndLetsThemBeDraggedAside) {
    startHand(1);
    EXPECT_FALSE(shows(kBetButton));
    act(1, kDeal, dealtHands());
    wait(0.3f);
    tapAt(kOnFirstCard);
    waitForDeal(9);
    EXPECT_THAT(cardsAt(1), ElementsAre(-1, -1, -1));
    EXPECT_EQ(ownCardPosition(2), Vec2(88, 0));

    tapAt(kOnFirstCard);
    wait(0.8f);
    EXPECT_THAT(cardsAt(1), ElementsAre(4, 21, 40));
    EXPECT_EQ(ownCardPosition(2), Vec2(2, 0));
    dragTo(kOnFirstCard, kOnFirstCard + Vec2{120, 10});
    dragTo(kOnFirstCard, kOnFirstCard - Vec2{30, 0});
    wait(0.4f);
    EXPECT_EQ(ownCardPosition(2), Vec2(122, 10));
    EXPECT_EQ(ownCardPosition(1), Vec2(44, 0));

    // The hand is shown while a card is held.
    press(kOnFirstCard);
    act(1, kShow, {3, 4, 21, 40});
    wait(0.4f);
    moveTo({500, 300});
    release({500, 300});
    EXPECT_EQ(ownCardPosition(0), Vec2(0, 0));
}

TEST_F(BaAnimalcayJourney, LeavesTheHandsAsTheyLieWhenTheHandEnds) {
    startHand(1);
    act(1, kDeal, dealtHands());
    waitForDeal(9);
    tapAt(kOnFirstCard);
    wait(0.8f);
    dragTo(kOnFirstCard, kOnFirstCard + Vec2{120, 10});
    act(5, kShow, {3, 8, 9, 10});
    for (const int number : {1, 2, 5}) setResult(number, 3, 0, 0, 4);
    table().finish(1, Writer().number(0));
    settle();
    EXPECT_TRUE(shows("4 pts"));
    EXPECT_THAT(cardsAt(1), ElementsAre(4, 21, 40));
    EXPECT_EQ(ownCardPosition(2), Vec2(122, 10));
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, -1, -1));
    EXPECT_THAT(cardsAt(5), ElementsAre(8, 9, 10));
    snapshot("baanimalcay_end");
}

TEST_F(BaAnimalcayJourney, PutsEveryAmountWhereItCoversNothingThatIsRead) {
    enterTable(arrangeTable(GameType::BaAnimalcay, 1, {2, 3, 4, 5, 6}));
    for (int number = 1; number <= 6; ++number) setRecord(number);
    table().start(idAt(1));
    settle();
    // Long amounts, and the tallest title on the seats that have the least room.
    setResult(1, 1, 120000, 0, 8);
    setResult(2, 3, -30000, 100, 1);
    setResult(3, 1, 30000, 100, 5);
    setResult(4, 1, 30000, 100, 5);
    setResult(5, 1, 30000, 100, 4);
    setResult(6, 2, -180000, 100, 3);
    table().finish(1, Writer().number(0));
    settle();
    wait(0.6f);
    snapshot("baanimalcay_full_result");

    ASSERT_EQ(visibleNodes<engine::LabelAtlas>().size(), 6U);
    EXPECT_THAT(coveredReadings({}, cardCorners(CardSet::Small)), IsEmpty());
    EXPECT_THAT(cutAmounts(), IsEmpty());
    const std::vector<Sight> around{PathId::WinResult,
                                    PathId::LoseResult,
                                    PathId::DrawResult,
                                    PathId::LevelMarkPrefix,
                                    kPlate,
                                    kTopPlate,
                                    PathId{137},
                                    PathId{143},
                                    PathId{192},
                                    board().getStakeText(),
                                    board().getShortTitle()};
    std::vector<std::string> covered;
    for (const engine::LabelAtlas* amount : visibleNodes<engine::LabelAtlas>()) {
        for (const Sight& sight : around) {
            for (const engine::Shown& shown : sight.find()) {
                if (worldBox(amount).intersectsRect(shown.box)) {
                    covered.push_back(amount->getString() + " on " + sight.name());
                }
            }
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

TEST_F(BaAnimalcayJourney, KeepsHandsWholeWhenAPlayerShowsOrTheBankerLeavesDuringTheDeal) {
    startHand(2);
    act(2, kDeal, dealtHands());
    act(5, kShow, {3, 8, 9, 10});
    table().unseat(2);
    waitForDeal(9);
    EXPECT_THAT(shownCards(CardSet::Small), ElementsAre(-1, -1, -1, 8, 9, 10));
    EXPECT_FALSE(shows(kBetButton));
    EXPECT_EQ(boxOf(kBankerMark).center().x, worldBox(&panelAt(1)).getMinX());

    // A place that is no verdict has no result, no change has no figure, and a winner may leave unpaid.
    setResult(1, 0, 0, 0, 4);
    setResult(5, 1, 0, 100, 7);
    table().finish(1, Writer().number(0));
    settle();
    EXPECT_FALSE(shows("4 pts"));
    EXPECT_TRUE(shows("7 pts"));
    EXPECT_THAT(visibleNodes<engine::LabelAtlas>(), IsEmpty());
    table().unseat(5);
    wait(1.3f);
    EXPECT_THAT(visibleNodes<MoveTrip>(), IsEmpty());
}

TEST_F(BaAnimalcayJourney, KeepsTheMoneyOfARecordWithoutAHand) {
    enterTable(arrangeTable(GameType::BaAnimalcay, 1, {2}));
    EXPECT_TRUE(showsServerBalances());
    getReady();
    EXPECT_TRUE(server.received(Command::Ready));
}

TEST_F(BaAnimalcayJourney, IgnoresBrokenMessagesAndNeverBetsMoreThanItHas) {
    accounts().user().money = 250;
    startHand(2);
    actCutShort(5, kBet, Writer().int32(300));
    act(5, kBet, Writer().int32(INT32_MIN));
    actCutShort(2, kDeal, dealtHands());
    actCutShort(5, kShow, {3, 8, 9, 10});
    act(5, 3, {1, 2, 3, 4});
    table().act(999, kShow, {1, 8});
    wait(1);
    EXPECT_THAT(shownCards(CardSet::Small), IsEmpty());
    EXPECT_TRUE(showsServerBalances());

    slideTo(230);
    tap(kBetButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kBet).int32(250).bytes()));

    // Numbers that are no cards of this game still take their places.
    act(5, kShow, {3, 0, 127, 0x80, 99, 99});
    EXPECT_EQ(bettorAt(5).cardView().getChildrenCount(), 3);
    takeMissing();
}

TEST_F(BaAnimalcayJourney, PlaysHandAfterHandAgainstTheDealer) {
    sitAtFirstTable(GameType::BaAnimalcay);
    for (int hand = 0; hand < 3; ++hand) {
        playHand([&] {
            if (shows(kBetButton)) {
                slideTo(100);
                wait(3);
                snapshot("baanimalcay_bet");
                tap(kBetButton);
            } else if (shows(PathId::ShowButton)) {
                wait(0.5f);
                tapAt(kOnFirstCard);
                wait(1);
                dragTo(kOnFirstCard, kOnFirstCard + Vec2{60, 0});
                wait(2);
                snapshot("baanimalcay_peek");
                tap(PathId::ShowButton);
            }
        });
    }
    // The time runs out.
    playHand([] {});
}

TEST_F(BaAnimalcayJourney, ComesBackAfterADroppedLinkToBetTheStakeAndToShow) {
    sitAtFirstTable(GameType::BaAnimalcay);
    // The user holds the bank first.
    playHand([] {});
    getReady();
    ASSERT_TRUE(waitFor(kBetButton));
    reconnect();
    settle();
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kBet).int32(table().settings.stake).bytes()));

    ASSERT_TRUE(waitFor(PathId::ShowButton));
    reconnect();
    EXPECT_THAT(cardsAt(1), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ge(0))));
    tap(PathId::ShowButton);
    EXPECT_TRUE(waitUntil([] { return board().state == BoardState::Result; }));
}

// Everybody bets against the bank at once, and shows at once.
TEST_F(BaAnimalcayJourney, ComesBackToTheHandWhereverTheLinkDrops) {
    playThroughDroppedLinks(*this, GameType::BaAnimalcay,
                            {.moments = {Moment::BeforeDeal, Moment::DuringDeal, Moment::OwnTurn,
                                         Moment::Result, Moment::BetweenHands},
                             .hasTurns = false,
                             .isAsked = [] { return shows(kBetButton) || shows(PathId::ShowButton); },
                             .move = [this] { tap(shows(kBetButton) ? kBetButton : PathId::ShowButton); },
                             .ownCards = [this] { return cardsAt(board().getOwnPlayer()->seat); }});
}

}  // namespace
}  // namespace kovrane
