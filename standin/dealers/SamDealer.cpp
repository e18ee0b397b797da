#include "standin/dealers/SamDealer.h"

#include <algorithm>
#include <functional>

namespace standin {

namespace {

constexpr int kDeclare = 1;
constexpr int kDeclarationClosed = 2;

enum Ending { kPlayedOut = 1, kLongStraight, kFourTwos, kOneColour, kThreeTriples, kFivePairs };
constexpr int kWon = 1;
constexpr int kSpared = 2;
constexpr int kLost = 4;
// What each loser pays for a declaration or for a hand that wins as it is dealt.
constexpr int kStakesForSam = 20;

constexpr double kThinkingSeconds = 2;
// Each further card makes a play as hard to beat as this many ranks do.
constexpr int kSafetyPerCard = 3;
constexpr int kSafetyOfTwos = 100;
// An opponent declares when all plays but the last are this safe.
constexpr int kSafeEnough = 14;

}  // namespace

std::optional<ShedDealer::Play> SamDealer::classify(const Bytes& cards) const {
    if (cards.size() < 3 || rank(cards.front()) != kTopRank || rank(cards.back()) != 0)
        return classifyPlain(cards);

    // The two, and an ace with it, go below the three.
    const auto rest = cards.begin() + (rank(cards[1]) == kTopRank - 1 ? 2 : 1);
    Bytes straight(rest, cards.end());
    if (!isRun(straight, 1)) return std::nullopt;
    straight.insert(straight.end(), cards.begin(), rest);
    return Play{kStraight, straight};
}

bool SamDealer::beats(const Play& play, const Play& last) const {
    if (play.type == kFourOfAKind && last.type == kSingle) return rank(last.cards[0]) == kTopRank;
    return play.type == last.type && play.cards.size() == last.cards.size() &&
           rank(play.cards[0]) > rank(last.cards[0]);
}

// Nobody may be left with nothing but twos.
bool SamDealer::allows(const Hand& hand, const Play& play) const {
    const auto isLower = [](int card) { return rank(card) < kTopRank; };
    return play.cards.size() == hand.cards.size() ||
           std::ranges::count_if(play.cards, isLower) < std::ranges::count_if(hand.cards, isLower);
}

int SamDealer::outrightKind(const Bytes& cards) {
    std::map<int, int> ofRank;
    for (const int card : cards) ++ofRank[rank(card)];
    int pairs = 0;
    int triples = 0;
    for (const auto& [each, count] : ofRank) {
        pairs += count / 2;
        triples += count / 3;
    }
    const auto red = std::ranges::count_if(cards, [](int card) { return card % 4 >= 2; });

    if (rank(cards[0]) < kTopRank && isRun(cards, 1)) return kLongStraight;
    if (ofRank[kTopRank] == 4) return kFourTwos;
    if (red == 0 || red == std::ssize(cards)) return kOneColour;
    if (triples == 3) return kThreeTriples;
    return pairs == 5 ? kFivePairs : 0;
}

int SamDealer::safety(const Play& play) {
    if (rank(play.cards[0]) == kTopRank) return kSafetyOfTwos;
    return rank(play.cards[0]) + kSafetyPerCard * (static_cast<int>(play.cards.size()) - 1);
}

std::vector<ShedDealer::Play> SamDealer::planDeclaration(Bytes cards) const {
    std::vector<Play> plan;
    while (!cards.empty()) {
        plan.push_back(
            std::ranges::max(playsIn(cards), {}, [](const Play& play) { return play.cards.size(); }));
        for (const auto card : plan.back().cards) std::erase(cards, card);
    }
    std::ranges::stable_sort(plan, std::greater{}, safety);
    return plan;
}

// A declarer always leads, and the twos go first, so the plan breaks no rule.
std::optional<ShedDealer::Play> SamDealer::choosePlay(int userId) const {
    if (userId != declarerId_) return ShedDealer::choosePlay(userId);
    Play lead = planDeclaration(hands_.at(userId).cards).front();
    lead.userId = userId;
    return lead;
}

void SamDealer::deal() {
    phase_ = kOpen;
    declarerId_ = 0;
    outrightWinnerId_ = 0;
    answered_.clear();
    ShedDealer::deal();
}

void SamDealer::onDealt() {
    // A quick user has declared already.
    if (phase_ != kOpen) return;
    for (const auto& [userId, hand] : hands_) {
        if (outrightKind(hand.cards) == 0) continue;
        outrightWinnerId_ = userId;
        return finish();
    }
    table_.after(kThinkingSeconds, [this] { answerForOpponents(); });
    table_.after(table_.settings.turnSeconds, [this] { closeDeclaration(); });
}

void SamDealer::onAction(int subCommand, Reader& arguments) {
    if (subCommand != kDeclare) return ShedDealer::onAction(subCommand, arguments);
    answer(table_.userSeat()->userId(), arguments.byte() == 1);
}

void SamDealer::answerForOpponents() {
    for (const Seat* seat : table_.players()) {
        if (table_.isUser(*seat)) continue;
        const std::vector<Play> plan = planDeclaration(hands_.at(seat->userId()).cards);
        const auto isSafe = [](const Play& play) { return safety(play) >= kSafeEnough; };
        answer(seat->userId(), std::all_of(plan.begin(), plan.end() - 1, isSafe));
    }
}

void SamDealer::answer(int userId, bool declares) {
    if (phase_ != kOpen || !answered_.insert(userId).second) return;
    table_.act(userId, kDeclare, Writer().byte(declares).int32(userId));
    if (declares) {
        phase_ = kDeclared;
        declarerId_ = userId;
        giveTurn(userId);
    } else if (answered_.size() == hands_.size()) {
        closeDeclaration();
    }
}

void SamDealer::closeDeclaration() {
    if (phase_ != kOpen) return;
    phase_ = kClosed;
    table_.act(table_.turnUserId, kDeclarationClosed, Writer().int32(table_.turnUserId));
    giveTurn(table_.turnUserId);
}

int SamDealer::settle() {
    if (outrightWinnerId_ == 0 && declarerId_ == 0) return ShedDealer::settle();

    const int winnerId = outrightWinnerId_ != 0 ? outrightWinnerId_ : trick_.back().userId;
    // A declarer who is beaten pays alone.
    const bool allPay = outrightWinnerId_ != 0 || winnerId == declarerId_;
    Seat& winner = *table_.findSeat(winnerId);
    winner.result = kWon;
    for (Seat* seat : table_.players()) {
        if (seat == &winner) continue;
        seat->result = allPay || seat->userId() == declarerId_ ? kLost : kSpared;
        if (seat->result == kLost) pay(*seat, winner, kStakesForSam);
    }
    return outrightWinnerId_ != 0 ? outrightKind(hands_.at(winnerId).cards) : kPlayedOut;
}

Bytes SamDealer::tableData(const Bytes& plays) const {
    return Writer().byte(phase_).raw(plays).int32(declarerId_).byte(0);
}

}  // namespace standin
