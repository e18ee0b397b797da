#include "standin/dealers/ShedDealer.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "standin/table/Cards.h"

namespace standin {

namespace {

// Counted from the sub-command that gives the turn.
constexpr int kPlay = 1;
constexpr int kCut = 2;
constexpr int kPass = 3;

constexpr int kLastPlace = 4;
constexpr int kPutOut = 5;
constexpr int kPlayedOut = 1;
constexpr int kStakesForACut = 2;

constexpr double kSecondsPerCard = 0.08;
// The flight of the last card, and the client's tick.
constexpr double kLandingSeconds = 0.5;
constexpr double kLastPlaySeconds = 1;

Bytes descending(Bytes cards) {
    std::ranges::sort(cards, std::greater{});
    return cards;
}

}  // namespace

bool ShedDealer::isRun(const Bytes& cards, std::size_t width) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (rank(cards[i]) != rank(cards[0]) - static_cast<int>(i / width)) return false;
    }
    return cards.size() % width == 0;
}

std::optional<ShedDealer::Play> ShedDealer::classifyPlain(const Bytes& cards) {
    const int count = static_cast<int>(cards.size());
    if (isRun(cards, cards.size())) return Play{count == 4 ? kFourOfAKind : count, cards};
    if (count >= 3 && rank(cards[0]) < kTopRank && isRun(cards, 1)) return Play{kStraight, cards};
    return std::nullopt;
}

void ShedDealer::deal() {
    hands_.clear();
    trick_.clear();
    const Bytes deck = table_.shuffledDeck();
    auto next = deck.begin();
    for (const Seat* seat : table_.players()) {
        hands_[seat->userId()].cards = descending({next, next + style_.handSize});
        next += style_.handSize;
    }
    describe();
    table_.start(chooseOpener());
    table_.after(static_cast<double>(next - deck.begin()) * kSecondsPerCard + kLandingSeconds,
                 [this] { onDealt(); });
}

int ShedDealer::chooseOpener() const {
    if (hands_.contains(lastWinnerId_)) return lastWinnerId_;
    return std::ranges::min_element(hands_, {}, [](const auto& hand) { return hand.second.cards.back(); })
        ->first;
}

void ShedDealer::describe() {
    if (table_.state != TableState::Playing) return;
    Writer plays;
    plays.byte(static_cast<int>(trick_.size()));
    for (const Play& play : trick_) plays.int32(play.userId).byte(play.type).raw(counted(play.cards));
    table_.data = tableData(plays);

    for (Seat* seat : table_.players()) {
        const Hand& hand = hands_.at(seat->userId());
        const bool isOpen = table_.isUser(*seat) || seat->result != 0;
        seat->data =
            Writer().byte(hand.place).raw(seatExtras(seat->userId())).raw(countedHand(hand.cards, isOpen));
    }
}

void ShedDealer::onAction(int subCommand, Reader& arguments) {
    if (!takesMoves_) return;
    const int userId = table_.userSeat()->userId();
    const int move = subCommand - style_.turnCommand;
    if (move == kPass && userId == table_.turnUserId && !trick_.empty()) return pass(userId);
    if (move == kPlay || move == kCut) {
        if (const std::optional<Play> asked = readPlay(userId, arguments)) return play(*asked);
    }
    // Naming the player on turn again gives the user's buttons back.
    table_.act(userId, style_.turnCommand, Writer().int32(table_.turnUserId));
    giveTurn(table_.turnUserId);
}

std::optional<ShedDealer::Play> ShedDealer::readPlay(int userId, Reader& arguments) const {
    const int type = arguments.byte();
    const int count = arguments.byte();
    const Bytes cards = descending(arguments.rest());
    if (count <= 0 || count != std::ssize(cards)) return std::nullopt;
    if (!std::ranges::includes(hands_.at(userId).cards, cards, std::greater{})) return std::nullopt;

    std::optional<Play> asked = classify(cards);
    if (!asked || asked->type != type) return std::nullopt;
    asked->userId = userId;
    return isLegal(*asked) ? asked : std::nullopt;
}

bool ShedDealer::isLegal(const Play& play) const {
    const Hand& hand = hands_.at(play.userId);
    const bool isOnTurn = play.userId == table_.turnUserId;
    if (hand.place != 0 || !allows(hand, play)) return false;
    if (trick_.empty()) return isOnTurn;
    return (isOnTurn || goesOutOfTurn(play)) && beats(play, trick_.back());
}

void ShedDealer::giveTurn(int userId) {
    takesMoves_ = true;
    table_.giveTurn(*table_.findSeat(userId), [this, userId] { moveFor(userId); });
}

// A user whose time is up plays only when the lead leaves no choice.
void ShedDealer::moveFor(int userId) {
    const bool sitsOut = table_.isUser(*table_.findSeat(userId)) && !trick_.empty();
    if (const std::optional<Play> chosen = sitsOut ? std::nullopt : choosePlay(userId)) return play(*chosen);
    pass(userId);
}

// Trying every part of the hand needs no knowledge of the rules.
std::vector<ShedDealer::Play> ShedDealer::playsIn(const Bytes& hand) const {
    std::vector<Play> plays;
    Bytes cards;
    for (unsigned chosen = 1; chosen < 1u << hand.size(); ++chosen) {
        cards.clear();
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (chosen >> i & 1) cards.push_back(hand[i]);
        }
        if (std::optional<Play> found = classify(cards)) plays.push_back(std::move(*found));
    }
    return plays;
}

// The best play gets rid of the lowest card, and of as many others as it can.
std::optional<ShedDealer::Play> ShedDealer::choosePlay(int userId) const {
    const auto cost = [](const Play& play) {
        return std::tuple(std::ranges::min(play.cards), -std::ssize(play.cards), play.cards.front());
    };
    std::optional<Play> best;
    for (Play& candidate : playsIn(hands_.at(userId).cards)) {
        candidate.userId = userId;
        if (isLegal(candidate) && (!best || cost(candidate) < cost(*best))) best = std::move(candidate);
    }
    return best;
}

void ShedDealer::play(const Play& play) {
    const bool isCut = play.type >= kThreePairs && !trick_.empty();
    Writer report;
    report.int32(play.userId);
    int paid = 0;
    if (isCut) {
        Seat& victim = *table_.findSeat(trick_.back().userId);
        Seat& cutter = *table_.findSeat(play.userId);
        paid = table_.credit(cutter, -table_.credit(victim, -kStakesForACut * table_.settings.stake));
        report.int32(paid).int32(table_.money(victim)).int32(table_.money(cutter));
    }

    Hand& hand = hands_.at(play.userId);
    for (const auto card : play.cards) std::erase(hand.cards, card);
    hand.hasPassed = false;
    trick_.push_back(play);
    const std::vector<int> putOut = takePlace(hand);
    report.byte(play.type).raw(counted(play.cards)).byte(hand.place);
    if (style_.playsForPlaces) {
        report.byte(static_cast<int>(putOut.size()));
        for (const int userId : putOut) report.int32(userId);
    }

    const bool goesOn = !isOver() && goesOnAfter(play);
    const int nextId = goesOn ? handOver(play.userId, report) : Table::kNobody;
    if (!goesOn) report.byte(0).int32(nextId);
    if (isCut && !style_.playsForPlaces) report.int32(paid);
    table_.act(play.userId, style_.turnCommand + (isCut ? kCut : kPlay), report);
    if (goesOn) return giveTurn(nextId);

    takesMoves_ = false;
    table_.endTurn();
    table_.turnUserId = nextId;
    table_.after(kLastPlaySeconds, [this] { finish(); });
}

void ShedDealer::pass(int userId) {
    hands_.at(userId).hasPassed = true;
    Writer report;
    const int nextId = handOver(userId, report);
    table_.act(userId, style_.turnCommand + kPass, report);
    giveTurn(nextId);
}

// Gives an empty hand its place, and answers the players whom that puts out.
std::vector<int> ShedDealer::takePlace(Hand& hand) {
    if (!hand.cards.empty()) return {};
    hand.place = static_cast<int>(
        std::ranges::count_if(hands_, [](const auto& other) { return other.second.cards.empty(); }));
    if (hand.place != 1 || !style_.playsForPlaces) return {};

    std::vector<int> putOut;
    for (auto& [userId, other] : hands_) {
        if (std::ssize(other.cards) < style_.handSize) continue;
        other.place = kPutOut;
        putOut.push_back(userId);
    }
    return putOut;
}

// The next in seat order who still plays, which may be the same player again; nobody if there is none.
int ShedDealer::nextPlayer(int afterUserId, bool skipsPassed) const {
    std::vector<Seat*> seats = table_.players();
    std::rotate(seats.begin(), std::ranges::find(seats, afterUserId, &Seat::userId) + 1, seats.end());
    for (const Seat* seat : seats) {
        const Hand& hand = hands_.at(seat->userId());
        if (hand.place == 0 && !(skipsPassed && hand.hasPassed)) return seat->userId();
    }
    return Table::kNobody;
}

int ShedDealer::handOver(int moverId, Writer& report) {
    const int holderId = trick_.empty() ? moverId : trick_.back().userId;
    int nextId = nextPlayer(moverId, true);
    const bool endsTrick = nextId == holderId || nextId == Table::kNobody;
    if (endsTrick) {
        trick_.clear();
        for (auto& [userId, hand] : hands_) hand.hasPassed = false;
        if (nextId == Table::kNobody) nextId = nextPlayer(holderId, false);
    }
    report.byte(endsTrick).int32(nextId);
    return nextId;
}

bool ShedDealer::isOver() const {
    const auto playing =
        std::ranges::count_if(hands_, [](const auto& hand) { return hand.second.place == 0; });
    return style_.playsForPlaces ? playing <= 1 : playing < std::ssize(hands_);
}

void ShedDealer::pay(Seat& loser, Seat& winner, int stakes) {
    table_.credit(winner, -table_.credit(loser, -stakes * table_.settings.stake));
}

int ShedDealer::settle() {
    const std::vector<Seat*> seats = table_.players();
    const auto placeOf = [this](const Seat* seat) { return hands_.at(seat->userId()).place; };
    Seat& winner = **std::ranges::find(seats, 1, placeOf);
    const auto ahead =
        std::ranges::count_if(hands_, [](const auto& hand) { return hand.second.cards.empty(); });
    for (Seat* seat : seats) {
        const int lastPlace = style_.playsForPlaces ? static_cast<int>(ahead) + 1 : kLastPlace;
        seat->result = placeOf(seat) != 0 ? placeOf(seat) : lastPlace;
        const int cardsLeft = static_cast<int>(hands_.at(seat->userId()).cards.size());
        pay(*seat, winner, style_.playsForPlaces ? seat->result - 1 : cardsLeft);
    }
    return kPlayedOut;
}

void ShedDealer::finish() {
    takesMoves_ = false;
    const int endKind = settle();
    for (const Seat* seat : table_.players()) {
        if (seat->result == 1) lastWinnerId_ = seat->userId();
    }
    describe();
    table_.finish(endKind, Writer().number(0).int32(0));
}

}  // namespace standin
