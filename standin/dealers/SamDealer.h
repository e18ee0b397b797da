#pragma once

#include <set>

#include "standin/dealers/ShedDealer.h"

namespace standin {

// Sam: ten cards each, and the first to go out is paid for every card that is left. A few hands win as they
// are dealt. A player who declares must win every trick, and loses the game to the first play of anybody
// else.
class SamDealer : public ShedDealer {
public:
    static constexpr int kGameType = 7;

    explicit SamDealer(Table& table) : ShedDealer(table, {.handSize = 10, .turnCommand = 3}) {}

    void deal() override;
    void onAction(int subCommand, Reader& arguments) override;

private:
    enum Phase { kOpen = 1, kDeclared, kClosed };

    std::optional<Play> classify(const Bytes& cards) const override;
    bool beats(const Play& play, const Play& last) const override;
    bool allows(const Hand& hand, const Play& play) const override;
    std::optional<Play> choosePlay(int userId) const override;
    void onDealt() override;
    bool goesOnAfter(const Play& play) override { return declarerId_ == 0 || play.userId == declarerId_; }
    int settle() override;
    Bytes seatExtras(int userId) const override { return Writer().byte(!answered_.contains(userId)); }
    Bytes tableData(const Bytes& plays) const override;

    // The kind of ending for a hand that wins as it is dealt, or 0.
    static int outrightKind(const Bytes& cards);
    // How hard the play is to beat, on the scale of the ranks.
    static int safety(const Play& play);
    // The hand as a few long plays, the safest first. Only the last of them may be beaten without harm.
    std::vector<Play> planDeclaration(Bytes cards) const;
    void answerForOpponents();
    void answer(int userId, bool declares);
    void closeDeclaration();

    Phase phase_ = kOpen;
    int declarerId_ = 0;
    int outrightWinnerId_ = 0;
    std::set<int> answered_;
};

}  // namespace standin
