#include "tests/journeys/support/DroppedLinks.h"

#include <algorithm>
#include <set>

#include "model/OBoard.h"

namespace kovrane {
namespace {

using standin::TableState;
using testing::ElementsAre;

constexpr float kGlanceSeconds = 0.2f;
constexpr int kMostGlances = 2400;
constexpr int kMostHands = 4;
// The results are on show, and the next round is seconds away.
constexpr float kIntoTheResult = 1;
constexpr float kLongestPause = 20;
constexpr float kLastFlightSeconds = 1;

const char* nameOf(Moment moment) {
    switch (moment) {
        case Moment::BeforeDeal: return "before the deal";
        case Moment::DuringDeal: return "during the deal";
        case Moment::OwnTurn: return "on the user's turn";
        case Moment::OpponentsTurn: return "on an opponent's turn";
        case Moment::Result: return "during the result";
        case Moment::BetweenHands: return "between hands";
    }
    return "";
}

class DroppedLinks {
public:
    DroppedLinks(TableJourney& visit, const HandCourse& course)
        : visit_(visit), course_(course), pending_(course.moments.begin(), course.moments.end()) {}

    void run(GameType game) {
        visit_.sitAtFirstTable(game);
        for (int hand = 1; hand <= kMostHands && !pending_.empty(); ++hand) {
            SCOPED_TRACE("hand " + std::to_string(hand));
            ASSERT_NO_FATAL_FAILURE(playHand());
        }
        for (const Moment moment : pending_) ADD_FAILURE() << "The link never dropped " << nameOf(moment);
    }

private:
    static OBoard& board() { return TableJourney::board(); }

    void playHand() {
        visit_.getReady();
        // The others are not all ready yet.
        if (visit_.table().state == TableState::Waiting) {
            ASSERT_NO_FATAL_FAILURE(dropAt(Moment::BeforeDeal));
        }
        ASSERT_TRUE(visit_.waitUntil([] { return board().isPlaying(); }, kLongestPause));
        for (int glance = 0; glance < kMostGlances && board().isPlaying(); ++glance) {
            if (isDealing()) {
                ASSERT_NO_FATAL_FAILURE(dropAt(Moment::DuringDeal));
            } else if (course_.isAsked()) {
                ASSERT_NO_FATAL_FAILURE(dropAt(Moment::OwnTurn));
                if (course_.isAsked()) {
                    ASSERT_NO_FATAL_FAILURE(course_.move());
                }
            } else if (isOpponentsTurn()) {
                ASSERT_NO_FATAL_FAILURE(dropAt(Moment::OpponentsTurn));
            }
            visit_.wait(kGlanceSeconds);
        }
        ASSERT_EQ(board().state, BoardState::Result) << "The hand did not end";

        visit_.wait(kIntoTheResult);
        ASSERT_NO_FATAL_FAILURE(dropAt(Moment::Result));
        ASSERT_TRUE(visit_.waitUntil([] { return board().state == BoardState::Waiting; }, kLongestPause));
        ASSERT_NO_FATAL_FAILURE(dropAt(Moment::BetweenHands));
        EXPECT_TRUE(visit_.showsServerBalances());
    }

    // The server has dealt the user's cards, and some are still in the air.
    bool isDealing() const {
        const standin::Seat* own = visit_.table().userSeat();
        const std::size_t dealt = own ? visit_.table().cardsOf(*own).size() : 0;
        return dealt > 0 && course_.ownCards().size() < dealt;
    }

    bool isOpponentsTurn() const {
        const standin::Table& table = visit_.table();
        if (!course_.hasTurns || table.state != TableState::Playing) return false;
        const standin::Seat* opponent = visit_.table().findSeat(table.turnUserId);
        return opponent && !table.isUser(*opponent) &&
               TableJourney::seatsWithRing() == std::vector{opponent->number};
    }

    void dropAt(Moment moment) {
        if (!pending_.erase(moment)) return;
        SCOPED_TRACE(std::string("The link dropped ") + nameOf(moment));
        const bool wasAsked = course_.isAsked();
        const bool hadRing = !TableJourney::seatsWithRing().empty();
        visit_.reconnect();
        visit_.settle();
        ASSERT_NO_FATAL_FAILURE(expectServersTable(hadRing));
        if (wasAsked && isUsersTurn()) {
            EXPECT_TRUE(course_.isAsked()) << "The user is no longer asked to move";
        }
    }

    bool isUsersTurn() {
        const standin::Seat* own = visit_.table().userSeat();
        return visit_.table().state == TableState::Playing && own &&
               own->userId() == visit_.table().turnUserId;
    }

    // Some games run no ring in a part of the hand, such as while the players declare.
    void expectServersTable(bool hadRing) {
        standin::Table& table = visit_.table();
        const standin::Seat* own = table.userSeat();
        ASSERT_NE(own, nullptr) << "The server no longer seats the user";
        EXPECT_EQ(board().boardId, table.settings.id);
        const OPlayer* player = board().getOwnPlayer();
        ASSERT_NE(player, nullptr) << "The user only watches";
        EXPECT_EQ(player->seat, own->number);
        EXPECT_EQ(static_cast<int>(board().state), static_cast<int>(table.state));
        EXPECT_TRUE(visit_.showsServerBalances());
        if (table.state == TableState::Waiting) {
            EXPECT_EQ(Journey::shows(PathId::ReadyButton), own->state == standin::SeatState::NotReady);
        }
        if (table.state != TableState::Playing) return;

        const std::vector<int> ring = TableJourney::seatsWithRing();
        const standin::Seat* onTurn = table.findSeat(table.turnUserId);
        if (course_.hasTurns && onTurn && (hadRing || !ring.empty())) {
            EXPECT_THAT(ring, ElementsAre(onTurn->number));
        }
        // Cards that are still in the air may yet land.
        const standin::Bytes dealt = table.cardsOf(*own);
        const auto holdsAll = [&] { return course_.ownCards().size() == dealt.size(); };
        EXPECT_TRUE(visit_.waitUntil(holdsAll, kLastFlightSeconds))
            << "shows " << testing::PrintToString(course_.ownCards()) << " of "
            << testing::PrintToString(std::vector<int>(dealt.begin(), dealt.end()));
        for (const int card : course_.ownCards()) {
            if (card >= 0) {
                EXPECT_TRUE(std::ranges::count(dealt, card)) << "shows " << card << ", not dealt";
            }
        }
    }

    TableJourney& visit_;
    const HandCourse& course_;
    std::set<Moment> pending_;
};

}  // namespace

void playThroughDroppedLinks(TableJourney& visit, GameType game, const HandCourse& course) {
    DroppedLinks(visit, course).run(game);
}

}  // namespace kovrane
