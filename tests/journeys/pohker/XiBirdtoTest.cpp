#include "tests/journeys/pohker/FiveCardJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOpenCard = 1;
constexpr int kCardsOpened = 2;
constexpr TextId kChooseACard{273};
constexpr TextId kOthersAreChoosing{274};

class XiBirdtoJourney : public FiveCardJourney {
protected:
    // One card each for the seats 1, 2 and 4, lap after lap.
    Bytes round(int nextSeat, const Bytes& counts, const Bytes& cards) const {
        constexpr int kSeats[]{1, 2, 4};
        Writer body;
        body.int32(idAt(nextSeat)).raw(counts);
        for (int i = 0; const int card : cards) body.int32(idAt(kSeats[i++ % 3])).byte(card);
        return body;
    }

    void openHands() {
        startHand(GameType::XiBirdto, 0);
        act(2, kCardsOpened, round(1, {3}, {12, 0, 1}));
    }

    Vec2 ownCard(int position) const {
        return worldBox(bettorAt(1).cardView().getChildren().at(position)).center();
    }

    void chooseIfAsked() {
        if (!shows(kChooseACard)) return;
        wait(0.3f);
        snapshot("xibirdto_choice");
        tapAt(ownCard(1));
    }
};

TEST_F(XiBirdtoJourney, ChoosesACardAndCollectsFive) {
    startHand(GameType::XiBirdto, 0);
    wait(2);
    tapAt(ownCard(0));
    ASSERT_TRUE(waitFor(kChooseACard, 1));
    act(2, kOpenCard, {0});
    wait(0.3f);
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, 0));
    dragTo(ownCard(1), ownCard(0));
    EXPECT_THAT(takeMoves(), IsEmpty());
    tapAt(ownCard(0));
    EXPECT_THAT(takeMoves(), ElementsAre(Bytes{kOpenCard, 0}));
    EXPECT_FALSE(shows(kChooseACard));

    act(1, kOpenCard, {12});
    EXPECT_THAT(cardsAt(1), ElementsAre(20, 12));
    tapAt(ownCard(0));
    EXPECT_THAT(takeMoves(), IsEmpty());
    act(2, kCardsOpened, round(1, {3}, {12, 0, 1}));
    EXPECT_EQ(offeredMoves().size(), 4U);

    act(2, kDealRound, round(4, {3}, {2, 3, 4}));
    EXPECT_THAT(offeredMoves(), IsEmpty());
    wait(1.2f);
    EXPECT_THAT(cardsAt(1), ElementsAre(20, 12, 2));
    EXPECT_THAT(seatsWithRing(), ElementsAre(4));

    act(2, kDealRest, round(1, {2, 3}, {5, 6, 7, 8, 9, 10}));
    wait(1.4f);
    EXPECT_THAT(cardsAt(4), ElementsAre(-1, 1, 4, 7, 10));
    EXPECT_THAT(seatsWithRing(), IsEmpty());
    EXPECT_THAT(offeredMoves(), IsEmpty());
}

TEST_F(XiBirdtoJourney, TellsTheAmountsInTheUnitOfTheSecondBalanceAtItsTables) {
    moneyKind = standin::MoneyKind::Second;
    openHands();
    reportBet(1, kRaise, 300, 2);
    EXPECT_THAT(bubbles(), ElementsAre(said(1, "bets 300 gems")));
}

// Whichever way round they are drawn, a card or a button under the slider hides one of them in part.
TEST_F(XiBirdtoJourney, KeepsTheSliderClearOfTheCardsAndTheButtonsAtEveryHandSize) {
    openHands();
    wait(3);
    for (const Bytes& cards : {Bytes{2, 3, 4}, Bytes{5, 6, 7}, Bytes{8, 9, 10}, Bytes{}}) {
        ASSERT_EQ(offeredMoves().size(), 4U);
        const std::size_t handSize = cardsAt(1).size();
        if (handSize == 5) snapshot("xibirdto_five");
        EXPECT_THAT(underTheSliderAtEitherEnd(), IsEmpty()) << handSize << " cards";
        if (cards.empty()) break;
        act(2, kDealRound, round(1, {3}, cards));
        wait(1.4f);
    }
    EXPECT_THAT(cardsAt(1), ElementsAre(20, 12, 2, 5, 8));
    tap(PathId::RaiseButton);
    EXPECT_THAT(takeMoves(), ElementsAre(Writer().byte(kRaise).int32(1000).bytes()));
}

TEST_F(XiBirdtoJourney, KeepsTheTitleAndTheStakeClearOfEveryHandAtTheShowdown) {
    enterTable(arrangeTable(GameType::XiBirdto, 1, {2, 3, 4, 5}));
    for (int number = 1; number <= 5; ++number) setRecord(number, Bytes(2, kHidden));
    table().start(kNobody);
    wait(3);
    for (int number = 1; number <= 5; ++number) {
        const auto first = static_cast<std::uint8_t>(8 * number);
        const Bytes cards{first, Bytes::value_type(first + 1), Bytes::value_type(first + 2),
                          Bytes::value_type(first + 3), Bytes::value_type(first + 4)};
        setRecord(number, cards, kPair, {cards.front(), cards.back()});
    }
    finish(kEndByShowdown, 500);
    wait(1);
    ASSERT_EQ(count(kPairPicture), 5U);
    snapshot("xibirdto_showdown");

    std::vector<Rect> titles;
    for (const engine::Shown& label : visibleLabels()) {
        if (label.name == board().getShortTitle() || label.name == board().getStakeText())
            titles.push_back(label.box);
    }
    ASSERT_EQ(titles.size(), 2U);
    std::vector<Rect> plates;
    for (const engine::Shown& sprite : visibleSprites()) {
        const bool isPlate = sprite.name.find("hand_") != std::string::npos;
        if (isPlate) plates.push_back(sprite.box);
        if (!isPlate && !dynamic_cast<const CardRow*>(sprite.node->getParent())) continue;
        for (const Rect& title : titles) {
            EXPECT_FALSE(sprite.box.intersectsRect(title))
                << sprite.name << " covers " << testing::PrintToString(title);
        }
    }
    // Two names that touch read as one pile, and neither shows whose hand it is.
    constexpr float kLeastGap = 4;
    for (auto plate = plates.begin(); plate != plates.end(); ++plate) {
        const Rect margin{plate->origin - Vec2{kLeastGap, kLeastGap},
                          {plate->size.width + 2 * kLeastGap, plate->size.height + 2 * kLeastGap}};
        for (auto other = std::next(plate); other != plates.end(); ++other) {
            EXPECT_FALSE(margin.intersectsRect(*other))
                << testing::PrintToString(*plate) << " beside " << testing::PrintToString(*other);
        }
    }
}

TEST_F(XiBirdtoJourney, NeitherPromptsNorAddsCardsWhenTheChoiceEndsDuringTheDeal) {
    openHands();
    wait(3);
    EXPECT_THAT(cardsAt(1), ElementsAre(20, 12));
    EXPECT_THAT(cardsAt(4), ElementsAre(-1, 1));
    EXPECT_FALSE(shows(kChooseACard));
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
}

TEST_F(XiBirdtoJourney, TellsAViewerThatThePlayersAreChoosingEvenIfOneLeaves) {
    enterTable(arrangeTable(GameType::XiBirdto, 0, {1, 2, 4}));
    snapshot("xibirdto_viewer");
    for (const int number : {1, 2, 4}) setRecord(number, Bytes(2, kHidden));
    table().start(kNobody);
    wait(1.3f);
    table().unseat(2);
    EXPECT_TRUE(waitFor(kOthersAreChoosing, 2));
    EXPECT_EQ(shownCards(CardSet::Small).size(), 4U);
    finish(kEndByFolding, 300);
    EXPECT_FALSE(shows(kOthersAreChoosing));
}

TEST_F(XiBirdtoJourney, NamesEveryHandAtTheShowdownUntilThePayoutBegins) {
    openHands();
    setResult(2, 1, 200);
    setRecord(1, {20, 12, 2, 5, 21}, kPair, {20, 21});
    setRecord(2, {24, 0, 25, 6, 9}, kPair, {24, 25});
    finish(kEndByShowdown, 300);
    wait(2.5f);
    EXPECT_EQ(count(kPairPicture), 2U);
    EXPECT_THAT(lifts(bettorAt(1).cardView()), ElementsAre(12, 0, 0, 0, 12));
    EXPECT_EQ(bettorAt(2).cardView().getChildren().back()->getColor(), CardRow::kDimmed);
    EXPECT_FALSE(shows(PathId::WinResult));

    wait(1.1f);
    snapshot("xibirdto_payout");
    EXPECT_FALSE(shows(kPairPicture));
    EXPECT_TRUE(shows(PathId::WinResult));
    EXPECT_THAT(coveredReadings(), IsEmpty());
    EXPECT_TRUE(showsServerBalances());
    wait(2);
    EXPECT_FALSE(shows(PathId::WinResult));
}

TEST_F(XiBirdtoJourney, KeepsTheOthersHandsHiddenWithoutAShowdown) {
    openHands();
    setRecord(2, {24, 0}, kPair, {24});
    seat(4).data.clear();
    finish(kEndByFolding, 300);
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, -1));
    EXPECT_THAT(cardsAt(4), ElementsAre(-1, 1));
    EXPECT_FALSE(shows(kPairPicture));
}

TEST_F(XiBirdtoJourney, IgnoresBrokenCardMessages) {
    openHands();
    actCutShort(2, kCardsOpened, round(2, {3}, {20, 5, 6}));
    actCutShort(2, kDealRound, round(2, {3}, {2, 3, 4}));
    actCutShort(2, kDealRest, round(2, {1, 3}, {2, 3, 4}));
    act(2, kDealRound, round(2, {3}, {2, 28, 4}));
    act(2, kOpenCard, {28});
    act(1, kOpenCard, {7});
    wait(1.5f);
    EXPECT_THAT(shownCards(CardSet::Small), ElementsAre(-1, 0, -1, 1, 20, 12));
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));

    act(2, kDealRest, round(2, {0xFF, 0xFD}, {2, 3, 4}));
    act(2, kDealRest, round(2, {4, 3}, {5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18}));
    act(2, kOpenCard, {6});
    EXPECT_THAT(cardsAt(2), ElementsAre(-1, 0, 6, 9, 14));
}

TEST_F(XiBirdtoJourney, PlaysHandAfterHandAgainstTheDealer) {
    sitAtFirstTable(GameType::XiBirdto);
    snapshot("xibirdto_waiting");
    playEveryWay("xibirdto", [this] { chooseIfAsked(); });
}

TEST_F(XiBirdtoJourney, HasItsCardChosenAfterALinkDroppedDuringTheChoice) {
    sitAtFirstTable(GameType::XiBirdto);
    getReady();
    ASSERT_TRUE(waitFor(kChooseACard));
    const std::vector<int> cards = cardsAt(1);
    reconnect();
    ASSERT_TRUE(waitFor(PathId::CallButton, 40));
    EXPECT_THAT(cardsAt(1), testing::UnorderedElementsAreArray(cards));
}

TEST_F(XiBirdtoJourney, ComesBackToTheHandWhereverTheLinkDrops) {
    HandCourse course = takingTheFirstMove();
    course.isAsked = [] { return shows(kChooseACard) || !offeredMoves().empty(); };
    course.move = [this] { shows(kChooseACard) ? tapAt(ownCard(1)) : tap(offeredMoves().front()); };
    playThroughDroppedLinks(*this, GameType::XiBirdto, course);
}

}  // namespace
}  // namespace kovrane
