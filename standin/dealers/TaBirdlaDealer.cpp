#include "standin/dealers/TaBirdlaDealer.h"

#include <algorithm>

#include "standin/dealers/MeldSolver.h"
#include "standin/table/Cards.h"

namespace standin {
namespace {

using namespace melds;

enum Move { kDiscard = 1, kTake, kDraw, kLayDown, kSend, kDeclare };

constexpr int kHandSize = 9;
constexpr int kLastRound = 4;
constexpr int kWinningTakes = 3;
constexpr int kNoPoints = 255;
constexpr int kNoMeldsPlace = 5;
constexpr int kGoingOutStakes = 5;

constexpr double kDealSecondsPerCard = 0.08;
constexpr double kFlightSeconds = 0.4;
constexpr double kSecondsBeforeResult = 1.2;
constexpr double kResultSeconds = 8;

using standin::counted;

Bytes counted(const std::vector<Bytes>& lists) {
    Writer out;
    out.byte(static_cast<int>(lists.size()));
    for (const Bytes& cards : lists) out.raw(counted(cards));
    return out;
}

Bytes readCounted(Reader& in) {
    return in.raw(static_cast<std::size_t>(std::max(in.byte(), 0)));
}

}  // namespace

void TaBirdlaDealer::deal() {
    std::vector<Seat*> players = table_.players();
    const auto opener = std::ranges::find(players, lastWinnerId_, &Seat::userId);
    std::rotate(players.begin(), opener, players.end());

    deck_ = table_.shuffledDeck();
    hands_.clear();
    for (Seat* seat : players) {
        const int count = kHandSize + (hands_.empty() ? 1 : 0);
        hands_.push_back({.seat = seat, .cards = Bytes(deck_.end() - count, deck_.end())});
        deck_.erase(deck_.end() - count, deck_.end());
    }
    turn_ = 0;
    step_ = Step::Discard;
    lastDiscard_ = -1;
    lastRoundTakerId_ = Table::kNobody;

    describe();
    table_.start(current().seat->userId(), table_.data);
    const double cards = static_cast<double>(hands_.size()) * kHandSize + 1;
    table_.after(cards * kDealSecondsPerCard + kFlightSeconds, [this] {
        if (turn_ == 0) goOn(step_);
    });
}

void TaBirdlaDealer::describe() {
    if (table_.state != TableState::Playing) return;
    table_.data = Writer()
                      .int32(table_.settings.id)
                      .byte(static_cast<int>(deck_.size()))
                      .byte(lastDiscard_)
                      .byte(std::min(round(), kLastRound))
                      .int32(lastRoundTakerId_);
    for (Hand& hand : hands_) hand.seat->data = seatData(hand, table_.isUser(*hand.seat), kNoPoints);
}

// The client adds the taken cards to a hand that does not show them.
Bytes TaBirdlaDealer::seatData(const Hand& hand, bool isOpen, int points) {
    const bool hasDrawn = &hand == &current() && step_ != Step::Draw;
    const bool hasLaidDown = hasDrawn && round() == kLastRound && step_ != Step::LayDown;
    Writer out;
    out.byte(0).byte(points).byte((hasDrawn ? 1 : 0) | (hasLaidDown ? 2 : 0));
    out.raw(counted(isOpen ? hand.cards : Bytes(hand.cards.size() - hand.taken.size(), kFaceDown)));
    return out.raw(counted(hand.discards))
        .raw(counted(hand.taken))
        .raw(counted(hand.melds))
        .byte(hand.paysForAll);
}

// The game has no message that refuses a move, so the user gets the buttons back with the whole table.
void TaBirdlaDealer::onAction(int subCommand, Reader& arguments) {
    if (step_ == Step::Over || !table_.isUser(*current().seat)) return;
    if (!tryMove(subCommand, arguments)) table_.sendSnapshot();
}

bool TaBirdlaDealer::tryMove(int subCommand, Reader& arguments) {
    switch (subCommand) {
        case kDiscard: return discard(arguments.byte());
        case kTake: return arguments.byte() == lastDiscard_ && take();
        case kDraw: return draw();
        case kDeclare: return declare();
        case kLayDown: {
            arguments.byte();
            std::vector<Bytes> laid;
            for (int count = arguments.byte(); count > 0; --count) laid.push_back(readCounted(arguments));
            return layDown(laid);
        }
        case kSend: {
            std::vector<Send> sends;
            for (int count = arguments.byte(); count > 0; --count) {
                sends.push_back({arguments.int32(), arguments.byte(), readCounted(arguments)});
            }
            return send(sends);
        }
        default: return false;
    }
}

bool TaBirdlaDealer::draw() {
    if (step_ != Step::Draw) return false;
    Hand& hand = current();
    hand.cards.push_back(deck_.back());
    deck_.pop_back();

    Writer report;
    report.byte(round());
    if (table_.isUser(*hand.seat)) report.byte(hand.cards.back());
    table_.act(hand.seat->userId(), kDraw, report);
    afterDrawing();
    return true;
}

bool TaBirdlaDealer::take() {
    Hand& hand = current();
    if (step_ != Step::Draw || !arrange(with(hand.cards, lastDiscard_), with(hand.taken, lastDiscard_)))
        return false;
    hand.cards = with(hand.cards, lastDiscard_);
    hand.taken = with(hand.taken, lastDiscard_);
    ++hand.takes;
    if (round() == kLastRound) lastRoundTakerId_ = hand.seat->userId();

    Seat& victim = *previous().seat;
    previous().discards.pop_back();
    const int amount = -table_.credit(victim, -table_.settings.stake * (round() == kLastRound ? 2 : 1));
    table_.credit(*hand.seat, amount);
    // The result shows only what changes hands at the end.
    victim.change = hand.seat->change = 0;

    Writer report;
    report.byte(round()).byte(lastDiscard_).int32(victim.userId()).byte(0).int32(amount);
    report.int32(table_.money(*hand.seat)).int32(table_.money(victim)).int32(amount);
    table_.act(hand.seat->userId(), kTake, report);
    afterDrawing();
    return true;
}

void TaBirdlaDealer::afterDrawing() {
    goOn(round() == kLastRound ? Step::LayDown : Step::Discard);
}

bool TaBirdlaDealer::discard(int card) {
    Hand& hand = current();
    const Bytes discarded = with({}, card);
    const std::optional<Bytes> rest = without(hand.cards, discarded);
    const bool mustLayDown = step_ == Step::LayDown && !hand.taken.empty();
    if (step_ == Step::Draw || mustLayDown || !rest) return false;
    if (countShared(discarded, hand.taken) > 0 || !arrange(*rest, hand.taken)) return false;
    hand.cards = *rest;
    hand.discards = with(hand.discards, card);
    lastDiscard_ = card;

    if (hand.cards.empty()) {
        table_.act(hand.seat->userId(), kDiscard, Writer().byte(card).int32(Table::kNobody));
        goOn(Step::Over);
        return true;
    }
    ++turn_;
    const bool isLast = round() > kLastRound;
    table_.act(hand.seat->userId(), kDiscard,
               Writer().byte(card).int32(isLast ? Table::kNobody : current().seat->userId()));
    goOn(isLast ? Step::Over : Step::Draw);
    return true;
}

bool TaBirdlaDealer::layDown(const std::vector<Bytes>& laid) {
    if (step_ != Step::LayDown) return false;
    Hand& hand = current();
    std::optional<Bytes> rest = hand.cards;
    for (const Bytes& meld : laid) {
        rest = without(*rest, meld);
        if (!rest || !isMeld(meld) || countShared(meld, hand.taken) > 1) return false;
    }
    if (countShared(*rest, hand.taken) > 0) return false;
    hand.cards = *rest;
    hand.taken.clear();
    hand.melds = laid;

    const bool canSend = !laid.empty() && !chooseSends().empty();
    table_.act(hand.seat->userId(), kLayDown, Writer().byte(canSend).raw(counted(laid)));
    goOn(hand.cards.empty() ? Step::Over : canSend ? Step::Send : Step::Discard);
    return true;
}

bool TaBirdlaDealer::send(const std::vector<Send>& sends) {
    if (step_ != Step::Send) return false;
    std::vector<Hand> after = hands_;
    Hand& hand = after[turn_ % after.size()];
    Writer report;
    report.byte(static_cast<int>(sends.size()));
    for (const auto& [ownerId, meldIndex, cards] : sends) {
        const auto owner = std::ranges::find(after, table_.findSeat(ownerId), &Hand::seat);
        const std::optional<Bytes> rest = without(hand.cards, cards);
        if (!rest || owner == after.end() || meldIndex < 0 || meldIndex >= std::ssize(owner->melds))
            return false;
        Bytes& meld = owner->melds[meldIndex];
        meld.insert(meld.end(), cards.begin(), cards.end());
        if (!isMeld(meld)) return false;
        hand.cards = *rest;
        report.int32(ownerId).byte(meldIndex).raw(counted(cards));
    }
    hands_ = std::move(after);
    table_.act(current().seat->userId(), kSend, report);
    goOn(current().cards.empty() ? Step::Over : Step::Discard);
    return true;
}

bool TaBirdlaDealer::declare() {
    Hand& hand = current();
    const std::optional<Discard> spare = chooseDiscard(hand.cards, hand.taken);
    if (step_ == Step::Draw || !spare || spare->rest.points > 0) return false;
    hand.melds.insert(hand.melds.end(), spare->rest.melds.begin(), spare->rest.melds.end());
    hand.cards = with({}, spare->card);
    hand.taken.clear();
    finishByGoingOut();
    return true;
}

void TaBirdlaDealer::goOn(Step step) {
    step_ = step;
    if (step != Step::Over) return table_.giveTurn(*current().seat, [this] { moveForCurrent(); });
    table_.endTurn();
    table_.after(kSecondsBeforeResult,
                 [this] { round() > kLastRound ? finishByPoints() : finishByGoingOut(); });
}

// A user whose time is up only ever draws, so as not to be bound to a taken card. A hand that has drawn or
// taken can always be arranged and has a card to spare, so laying down and discarding always find a move.
void TaBirdlaDealer::moveForCurrent() {
    const Hand& hand = current();
    if (declare()) return;
    if (step_ == Step::Draw) {
        if (table_.isUser(*hand.seat) || !take()) draw();
    } else if (step_ == Step::LayDown) {
        if (const auto arrangement = arrange(hand.cards, hand.taken)) layDown(arrangement->melds);
    } else if (step_ == Step::Send) {
        send(chooseSends());
    } else if (const auto spare = chooseDiscard(hand.cards, hand.taken)) {
        discard(spare->card);
    }
}

std::vector<TaBirdlaDealer::Send> TaBirdlaDealer::chooseSends() {
    std::vector<Send> sends;
    Bytes cards = current().cards;
    for (const Hand& owner : hands_) {
        for (int index = 0; index < std::ssize(owner.melds); ++index) {
            Bytes meld = owner.melds[index];
            Send send{owner.seat->userId(), index};
            const auto fits = [&meld](int card) { return isMeld(with(meld, card)); };
            for (auto card = cards.begin(); (card = std::ranges::find_if(cards, fits)) != cards.end();) {
                meld.push_back(*card);
                send.cards.push_back(*card);
                cards.erase(card);
            }
            if (!send.cards.empty()) sends.push_back(send);
        }
    }
    return sends;
}

void TaBirdlaDealer::pay(Hand& payer, Hand& winner, int stakes) {
    table_.credit(*winner.seat, -table_.credit(*payer.seat, -stakes * table_.settings.stake));
}

// Each pays a stake for every place behind the winner. Of two equal hands the one laid down first is the
// better.
void TaBirdlaDealer::finishByPoints() {
    std::vector<Hand*> ranking;
    for (Hand& hand : hands_) ranking.push_back(&hand);
    std::ranges::stable_sort(ranking, {}, [](const Hand* hand) {
        return std::pair{hand->melds.empty(), pointsOf(hand->cards)};
    });
    for (int place = 1; Hand * hand : ranking) {
        hand->seat->result = place > 1 && hand->melds.empty() ? kNoMeldsPlace : place;
        pay(*hand, *ranking.front(), hand->seat->result - 1);
        ++place;
    }
    finish(Ending::ByPoints);
}

// Whoever gave the winner a third card, or else another player who took in the last round, pays for all.
void TaBirdlaDealer::finishByGoingOut() {
    Hand& winner = current();
    Ending ending = Ending::WentOut;
    Hand* culprit = nullptr;
    if (winner.takes == kWinningTakes) {
        ending = Ending::ThreeTaken;
        culprit = &previous();
    } else if (lastRoundTakerId_ != Table::kNobody && lastRoundTakerId_ != winner.seat->userId()) {
        ending = Ending::AfterLastRoundTake;
        culprit = &*std::ranges::find(hands_, table_.findSeat(lastRoundTakerId_), &Hand::seat);
    }
    if (culprit) culprit->paysForAll = true;

    for (Hand& hand : hands_) {
        hand.seat->result = &hand == &winner ? 1 : 2;
        if (&hand != &winner) pay(culprit ? *culprit : hand, winner, kGoingOutStakes);
    }
    finish(ending);
}

void TaBirdlaDealer::finish(Ending ending) {
    step_ = Step::Over;
    for (Hand& hand : hands_) {
        std::ranges::sort(hand.cards);
        hand.discards.clear();
        hand.seat->data =
            seatData(hand, true, hand.seat->result == kNoMeldsPlace ? kNoPoints : pointsOf(hand.cards));
        if (hand.seat->result == 1) lastWinnerId_ = hand.seat->userId();
    }
    table_.data = Writer().number(0).int32(0);
    table_.finish(static_cast<int>(ending), table_.data, kResultSeconds);
}

}  // namespace standin
