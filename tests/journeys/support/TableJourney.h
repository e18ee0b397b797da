#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/CardImages.h"
#include "standin/table/Cards.h"
#include "standin/table/Table.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {

class OBoard;
class OPlayer;
class PlayerCac;

using standin::counted;

// A visit to a table of any game. Seats count from 1.
class TableJourney : public Journey {
public:
    using Bytes = standin::Bytes;
    using Writer = standin::Writer;

    static constexpr PathId kSitButton{197};
    static constexpr PathId kInviteButton{198};
    // A card that the user may not see, as the server sends it.
    static constexpr std::uint8_t kHidden = standin::kFaceDown;

    // Getting there.

    // A scripted table with opponents on those seats, to adjust and then to `enterTable`. Seat 0 watches.
    standin::Table& arrangeTable(GameType game, int userSeat, std::initializer_list<int> opponentSeats);
    // Walks to the first table that the game's dealer runs, and sits down.
    standin::Table& sitAtFirstTable(GameType game);
    // Puts a regular who is ready on every free seat.
    void fillTable();
    void getReady() { tap(PathId::ReadyButton); }
    // The time that dealing this many cards takes, the last flight included.
    void waitForDeal(int cards);
    // Drops the link and waits until the client has built the table anew.
    void reconnect();

    // The server's side.

    // The scripted table, or the one that the user is at.
    standin::Table& table() const;
    standin::Seat& seat(int number) const { return table().seats().at(number); }
    int idAt(int seatNumber) const { return seat(seatNumber).userId(); }
    int ownId() const;
    // Reports a move and settles.
    void act(int seatNumber, int subCommand, const Bytes& body = {});
    // The payloads of the moves that the client has sent since the last call.
    std::vector<Bytes> takeMoves();

    // The client's side. These throw when there is no such thing.

    static OBoard& board();
    OPlayer& playerAt(int seatNumber) const;
    PlayerCac& panelAt(int seatNumber) const;
    // Whether every panel shows the balance that the server holds, or that its player is ready.
    testing::AssertionResult showsServerBalances() const;
    // The seats whose ring runs, in ascending order.
    static std::vector<int> seatsWithRing();
    // What the speech bubbles say. A bubble breaks its text into several labels, so `shows` does not find it.
    static std::vector<std::string> bubbles();

    // What lies over a seat's name or balance, over one of the user's own cards or over something else that
    // must be read, each as "<what> on <what>": the titles and amounts of the results, and whatever the
    // covers find.
    using Reading = std::pair<std::string, Rect>;
    std::vector<std::string> coveredReadings(const std::vector<Sight>& covers = {},
                                             const std::vector<Reading>& alsoRead = {}) const;
    // The corners of the cards on show in that set, which name them.
    static std::vector<Reading> cardCorners(CardSet set);
    // Where the user's own cards lie.
    virtual std::vector<Rect> ownCardBoxes() const;

    static PathId cardPicture(int card, CardSet set);
    // The cards on show in that set, face-down ones as -1, in the order of drawing.
    // With a row, only those that lie in it.
    static std::vector<int> shownCards(CardSet set, const engine::Node* row = nullptr);
    // Taps large cards near their left edge, which a row leaves uncovered.
    void tapCards(const std::vector<int>& cards);

private:
    standin::Table* scripted_ = nullptr;
    std::size_t movesTaken_ = 0;
};

}  // namespace kovrane
