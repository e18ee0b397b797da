#include "games/sam/Sam.h"

#include "core/ComposeText.h"
#include "games/sam/SamBoard.h"
#include "model/GameRegistry.h"

namespace kovrane {
namespace {

// Both follow a name.
constexpr TextId kWinsOutright{263};
constexpr TextId kDeclares{264};

// Below the played cards, for it stays up while they land.
constexpr Vec2 kNoticeCenter{400, 192};
constexpr float kWinningHandY = 200;
// From the bottom-right corner of the panel to just above the hand.
constexpr Vec2 kOwnAmountOffset{20, 68};
// The open hands of the side seats reach below the top seat, whose amount goes to the left of its title.
constexpr int kTopPosition = 2;
constexpr float kTopAmountGap = 27;

}  // namespace

void SamResult::prepareAmount(int change) {
    const Rect& panel = panelBox();
    if (position() == 0) {
        setAmount(change, Vec2{panel.getMaxX(), panel.getMinY()} + kOwnAmountOffset, anchor::kBottomLeft);
    } else if (position() == kTopPosition) {
        setAmount(change, {panel.getMinX() - kTopAmountGap, panel.center().y}, anchor::kRight);
    } else {
        setAmount(change, {panel.center().x, panel.getMinY() - kBelowNamePlate}, anchor::kCenter);
    }
}

Sam::Sam(SamBoard& board) : ShedScene(board), noticeNode_(add<engine::Node>()) {
    noticeLabel_ = createTableBanner(noticeNode_, "", kNoticeCenter);
    hideNotice();
    addPlayedArea();
    addControl<SamControl>(board);
    resultHandRow_ = add<UCards>(SamBoard::kHandSize);
    resultHandRow_->setPosition(
        {(kDesignSize.width - resultHandRow_->getContentSize().width) / 2, kWinningHandY});
    addSeatMarks();
}

void Sam::showNotice(const std::string& declarerName) {
    noticeLabel_->setString(composeText(declarerName, kDeclares));
    noticeNode_->setVisible(true);
}

void Sam::showWinningHand(const std::string& winnerName, const CardBytes& hand) {
    // Further down, the last trick would lie under the caption.
    playedArea().stepBack();
    resultHandRow_->showCards(composeText(winnerName, kWinsOutright), hand);
}

void Sam::clearGameView() {
    ShedScene::clearGameView();
    control<SamControl>().showDeclareCountdown(false);
    hideNotice();
    resultHandRow_->clear();
}

void registerSamGame() {
    GameRegistry::getInstance()->add<SamBoard, Sam>(GameType::Sam);
}

}  // namespace kovrane
