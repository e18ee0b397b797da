#include "core/RText.h"
#include "engine/Sprite.h"
#include "tests/journeys/tabirdla/TaBirdlaJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(TaBirdlaJourney, TheOpenerSortsDragsAndDiscardsAfterTheDeal) {
    sitDown();
    snapshot("tabirdla-waiting");
    getReady();
    EXPECT_TRUE(server.received(Command::Ready));
    deal({51, 10, 9, 8, 12, 16, 30, 33, 2, 45}, 1);
    EXPECT_THAT(buttons(), IsEmpty());
    waitForDeal(37);
    EXPECT_THAT(buttons(), ElementsAre(kDiscard));
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    EXPECT_TRUE(shows("15"));

    tap(kArrange);
    EXPECT_THAT(shownCards(CardSet::Large), ElementsAre(8, 9, 10, 2, 12, 16, 30, 33, 45, 51));
    tap(kArrange);
    dragTo({230, 50}, {790, 50});
    EXPECT_THAT(shownCards(CardSet::Large), ElementsAre(51, 12, 16, 2, 9, 10, 30, 33, 45, 8));

    tap(kDiscard);
    EXPECT_THAT(bubbles(), ElementsAre(getText(TextId{258})));
    snapshot("tabirdla-refusal");
    tapCards({51});
    tap(kDiscard);
    EXPECT_EQ(takeMoves(), (Moves{{1, 51}}));
    EXPECT_THAT(buttons(), IsEmpty());

    actAndLand(1, kDiscards, discardOf(51, 2));
    EXPECT_THAT(shownCards(CardSet::Large), ElementsAre(12, 16, 2, 9, 10, 30, 33, 45, 8));
    EXPECT_TRUE(showsSmall(51));
    EXPECT_THAT(seatsWithRing(), ElementsAre(2));
}

TEST_F(TaBirdlaJourney, ATakenCardIsPaidForAndKeepsItsMeld) {
    resume({{{4, 8, 13, 22, 27, 30, 37, 46, 51}}}, 4, progress(1));
    actAndLand(4, kDiscards, discardOf(0, 1));
    EXPECT_THAT(buttons(), ElementsAre(kDraw, kTake));
    tap(kTake);
    EXPECT_EQ(takeMoves(), (Moves{Writer().raw({2, 0}).int32(idAt(4)).raw({1, 3, 0, 4, 8})}));

    actAndLand(1, kTakes, takeOf(1, 0, 4));
    snapshot("tabirdla-take");
    EXPECT_EQ(player(1).money, 5095);
    EXPECT_EQ(player(4).money, 900);
    EXPECT_TRUE(shows("+95") && shows("-100"));
    EXPECT_FALSE(showsSmall(0));
    EXPECT_EQ(own().handView().getSprite(9)->getColor(), (Color3B{255, 255, 0}));

    for (const auto& [card, refusal] : {std::pair{0, TextId{256}}, {4, TextId{257}}}) {
        tapCards({card});
        tap(kDiscard);
        EXPECT_THAT(bubbles(), ElementsAre(getText(refusal)));
        tapCards({card});
    }
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(TaBirdlaJourney, MovesThatOvertakeTheCardsInTheAirLoseNothing) {
    sitDown();
    deal({0, 4, 8, 13, 17, 21, 40, 41, 51}, 2);
    table().act(idAt(2), kDiscards, discardOf(30, 3));
    table().act(idAt(3), kTakes, takeOf(1, 30, 2));
    table().act(idAt(3), kDiscards, discardOf(2, 4));
    table().act(idAt(4), kDraws, {1});
    actAndLand(4, kDiscards, discardOf(35, 1));
    waitForDeal(37);
    EXPECT_THAT(buttons(), ElementsAre(kDraw));
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    EXPECT_THAT(player(3).takenCards, ElementsAre(30));
    for (int number = 1; number <= 4; ++number) EXPECT_EQ(player(number).hand.size(), 9u) << number;
    EXPECT_THAT(shownCards(CardSet::Small), UnorderedElementsAre(2, 35, 30, kFaceDownCard));

    tap(kDraw);
    actAndLand(1, kDraws, {1, 42});
    EXPECT_TRUE(shows("13"));
    EXPECT_THAT(buttons(), ElementsAre(kDiscard, kDeclare));
    tap(kDeclare);
    EXPECT_EQ(takeMoves(), (Moves{{3}, {6, 2, 3, 3, 0, 4, 8, 3, 13, 17, 21, 3, 40, 41, 42, 1, 51}}));
    EXPECT_FALSE(shows(kArrange));
}

TEST_F(TaBirdlaJourney, TheThirdTakeDeclaresByItselfEvenAfterASnapshot) {
    resume({{.hand = {0, 4, 8, 13, 17, 21, 40, 41, 51}, .taken = {0, 13}}}, 1, progress(3, 42));
    table().unseat(4);
    actAndLand(1, kTakes, takeOf(3, 42, 3));
    EXPECT_EQ(takeMoves(), (Moves{Writer().raw({6, 4}).int32(idAt(3)).raw(
                               {3, 3, 0, 4, 8, 3, 13, 17, 21, 3, 40, 41, 42, 1, 51})}));
}

TEST_F(TaBirdlaJourney, TheDeclarationHasAPlaceOfItsOwnInTheLastRound) {
    sitDown();
    resume({{{0, 4, 8, 13, 17, 21, 40, 41, 51}}}, 1, progress(4, 30, idAt(3)));
    actAndLand(1, kDraws, {4, 42});
    EXPECT_THAT(buttons(), ElementsAre(kLayDown, kDiscard, kDeclare));
    EXPECT_FLOAT_EQ(boxOf(kDeclare).origin.x, 410);
    tap(kDeclare);
    EXPECT_EQ(takeMoves().at(0).at(1), 5);
}

TEST_F(TaBirdlaJourney, LaysDownAndSendsByHandOrWhenTheRingRunsOut) {
    const SeatData set{.melds = {{20, 21, 22}}};
    const SeatData run{.melds = {{1, 5, 9}}};
    for (const bool byHand : {true, false}) {
        SCOPED_TRACE(byHand);
        resume({{.hand = {40, 41, 42, 0, 4, 8, 23, 30, 35}, .taken = {8}}, set, run}, 1, progress(4, 50));
        tapCards({30});
        actAndLand(1, kDraws, {4, 13});
        EXPECT_THAT(buttons(), ElementsAre(kLayDown));
        EXPECT_THAT(raised(), ElementsAre(0, 4, 8, 40, 41, 42));
        const auto makeMove = [&](PathId button) {
            byHand ? tap(button) : wait(static_cast<float>(board().turnSeconds) + 0.5f);
        };

        if (byHand) {
            const std::pair<std::vector<int>, std::string> refusals[] = {
                {{0, 4, 8, 40}, getText(TextId{734})},
                {{30}, getText(TextId{733})},
                {{0, 4, 8}, "3 of spades"}};
            for (const auto& [cards, text] : refusals) {
                tapCards(cards);
                tap(kLayDown);
                EXPECT_THAT(bubbles(), ElementsAre(testing::HasSubstr(text)));
                tapCards(cards);
            }
        }
        makeMove(kLayDown);
        const Bytes melds{1, 2, 3, 0, 4, 8, 3, 40, 41, 42};
        EXPECT_EQ(takeMoves(), (Moves{Writer().byte(4).raw(melds)}));
        actAndLand(1, kLaysDown, melds);
        EXPECT_THAT(buttons(), ElementsAre(kSend, kDiscard));
        EXPECT_THAT(raised(), ElementsAre(23, 13));
        snapshot("tabirdla-send");

        if (byHand) {
            tapCards({30});
            tap(kSend);
            EXPECT_THAT(bubbles(), ElementsAre(getText(TextId{721})));
            tapCards({30});
        }
        makeMove(kSend);
        const Bytes sends = Writer().byte(2).int32(idAt(2)).raw({0, 1, 23}).int32(idAt(3)).raw({0, 1, 13});
        EXPECT_EQ(takeMoves(), (Moves{Writer().byte(5).raw(sends)}));
        actAndLand(1, kSends, sends);
        EXPECT_THAT(buttons(), ElementsAre(kDiscard));
        EXPECT_THAT(shownCards(CardSet::Large), ElementsAre(30, 35));
        EXPECT_TRUE(showsSmall(23) && showsSmall(13) && showsSmall(41));
    }
}

TEST_F(TaBirdlaJourney, TwoTakenCardsMayNotBeLaidDownInOneMeld) {
    resume({{.hand = {0, 1, 2, 4, 8, 9, 10, 30, 47, 51}, .turnFlags = 1, .taken = {0, 8}}}, 1, progress(4));
    tapCards({0, 4, 8});
    tap(kLayDown);
    EXPECT_THAT(bubbles(), ElementsAre(getText(TextId{733})));
    EXPECT_THAT(takeMoves(), IsEmpty());

    tapCards({4, 1, 2, 9, 10});
    tap(kLayDown);
    EXPECT_EQ(takeMoves(), (Moves{{4, 0, 2, 3, 0, 1, 2, 3, 8, 9, 10}}));
}

TEST_F(TaBirdlaJourney, AHandWithoutMeldsLaysDownNothingUnasked) {
    resume({{{0, 5, 10, 15, 16, 21, 26, 31, 32}}}, 2, progress(4, 1));
    act(1, kTurnChanges, Writer().int32(ownId()).byte(1));
    EXPECT_THAT(buttons(), ElementsAre(kDraw));
    EXPECT_THAT(seatsWithRing(), ElementsAre(1));
    actAndLand(1, kDraws, {4, 51});
    act(1, kTurnChanges, Writer().int32(ownId()).byte(2));
    EXPECT_EQ(takeMoves(), (Moves{{4, 0, 0}, {4, 0, 0}}));

    act(1, kLaysDown, {0, 0});
    EXPECT_THAT(buttons(), ElementsAre(kDiscard));
    act(1, kDiscards, Writer().byte(51).int32(-1));
    EXPECT_FALSE(shows(kArrange));
    EXPECT_THAT(seatsWithRing(), IsEmpty());
}

TEST_F(TaBirdlaJourney, ASnapshotRestoresWhatIsLeftOfTheTurn) {
    const Bytes hand{4, 8, 23, 30, 35};
    const std::vector<Bytes> melds{{20, 21, 22}};
    const struct {
        SeatData own;
        int seatOnTurn;
        int round;
        int lastDiscard;
        Buttons buttons;
    } cases[] = {
        {{hand}, 2, 2, 0, {}},
        {{hand}, 1, 2, 1, {kDraw}},
        {{hand}, 1, 2, 0, {kDraw, kTake}},
        {{hand, 1}, 1, 3, 0, {kDiscard}},
        {{{0, 4, 8, 51}, 1}, 1, 3, 1, {kDiscard, kDeclare}},
        {{hand, 1}, 1, 4, 0, {kLayDown, kDiscard}},
        {{.hand = hand, .turnFlags = 1, .melds = melds}, 1, 4, 0, {kLayDown, kSend, kDiscard}},
        {{.hand = hand, .turnFlags = 3, .melds = melds}, 1, 4, 0, {kSend, kDiscard}},
        {{hand, 3}, 1, 4, 0, {kDiscard}},
    };
    for (int index = 0; const auto& each : cases) {
        SCOPED_TRACE(index++);
        resume({each.own}, each.seatOnTurn, progress(each.round, each.lastDiscard));
        EXPECT_EQ(buttons(), each.buttons);
        EXPECT_TRUE(shows(kArrange));
        EXPECT_THAT(seatsWithRing(), ElementsAre(each.seatOnTurn));
    }
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(TaBirdlaJourney, FaultyMessagesChangeNothing) {
    const Bytes hand{0, 4, 8, 23, 30, 35};
    resume({{hand, 1}, {.melds = {{20, 21, 22}}}, {}, {.discards = {12}}}, 1, progress(2, 12));
    const int money = own().money;
    const auto sendTo = [](int userId, int meldIndex, int card) -> Bytes {
        return Writer().byte(1).int32(userId).byte(meldIndex).byte(1).byte(card);
    };

    const std::pair<int, Bytes> whole[] = {
        {kTurnChanges, Writer().int32(idAt(2)).byte(1)},
        {kDiscards, discardOf(30, 2)},
        {kTakes, takeOf(2, 12, 4)},
        {kDraws, {2, 50}},
        {kLaysDown, {0, 1, 3, 0, 4, 8}},
        {kSends, sendTo(idAt(2), 0, 23)},
    };
    for (auto [update, body] : whole) {
        while (!body.empty()) {
            body.pop_back();
            table().act(ownId(), update, body);
        }
    }
    const std::pair<int, Bytes> outOfRange[] = {
        {kDiscards, discardOf(52, 2)},
        {kTakes, takeOf(2, -1, 4)},
        {kTakes, takeOf(2, 12, 1)},
        {kDraws, {2, 99}},
        {kDraws, {2, 30}},
        {kLaysDown, {0, 1, 3, 0, 4, 200}},
        {kSends, sendTo(idAt(2), 1, 23)},
        {kSends, sendTo(idAt(2), -1, 23)},
        {kSends, sendTo(999, 0, 23)},
        {9, {1, 2, 3}},
    };
    for (const auto& [update, body] : outOfRange) table().act(ownId(), update, body);
    server.push(Command::GameActionUpdate, Writer().int32(ownId()).byte(kDraws).int16(900).raw({2, 50}));
    for (const Bytes& record :
         {SeatData{{0, 77}}.bytes(), SeatData{Bytes(100, 3)}.bytes(), Bytes{0, 0, 0, 9, 1}}) {
        seat(1).data = record;
        table().sendState();
    }
    settle();
    wait(kFlightSeconds);

    EXPECT_THAT(shownCards(CardSet::Large), testing::ElementsAreArray(hand));
    EXPECT_THAT(shownCards(CardSet::Small), UnorderedElementsAre(12, 20, 21, 22, kFaceDownCard));
    EXPECT_EQ(own().money, money);
    EXPECT_THAT(buttons(), ElementsAre(kDiscard));
}

}  // namespace
}  // namespace kovrane
