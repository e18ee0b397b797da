#pragma once

#include "games/sam/SamControl.h"
#include "games/sam/UCards.h"
#include "games/shedding/ShedScene.h"

namespace kovrane {

using SamCard = ShedCard;
using SamOut = ShedOut;
using SamRank = ShedRank;

// The result at a seat of Sam: the title across the panel, and the amount on the cloth next to it.
class SamResult : public ShedResult {
public:
    explicit SamResult(const SeatView& seat)
        : ShedResult(seat, kWinAndLosePlaces, false, EffectPlace::WithBanner) {}

private:
    void prepareAmount(int change) override;
    Vec2 titleCenter() const override { return panelBox().center(); }
};

// The table of Sam. Its middle also names a declarer, and shows a hand that has won outright.
class Sam : public ShedScene {
public:
    explicit Sam(SamBoard& board);

    void showNotice(const std::string& declarerName);
    void hideNotice() { noticeNode_->setVisible(false); }
    void showWinningHand(const std::string& winnerName, const CardBytes& hand);

private:
    void addSeatResults() override { addResults<SamResult>(); }
    void clearGameView() override;

    RefPtr<engine::Node> noticeNode_;
    RefPtr<engine::Label> noticeLabel_;
    RefPtr<UCards> resultHandRow_;
};

void registerSamGame();

}  // namespace kovrane
