#pragma once

#include "games/sam/SamPlayer.h"
#include "games/shedding/ShedBoard.h"

namespace kovrane {

// The values are the codes on the wire.
enum class DeclarePhase : std::int8_t { Open = 1, Declared = 2, Closed = 3 };

// The board of Sam. Between the deal and the first trick anybody may declare, and whoever does so leads.
class SamBoard : public ShedBoard {
public:
    static constexpr int kHandSize = 10;

    SamBoard();

    bool takesDeclarations() const { return isPlaying() && declarePhase_ == DeclarePhase::Open; }

private:
    TablePlayer* createPlayer() override { return make<SamPlayer>(*this); }
    void parseGameData(DantaInChim& data) override;
    void showRound() override;
    void startGame() override;
    void finishDeal() override;
    void onAction(GameAction& action) override;
    void clearPlays() override;
    void showResult(DantaInChim& data) override;

    void onDeclareAnswer(DantaInChim& body);
    void onDeclareClosed(DantaInChim& body);
    void showDeclarer();

    DeclarePhase declarePhase_ = DeclarePhase::Open;
    int declarerId_ = 0;
};

}  // namespace kovrane
