#include "games/sam/Sam.h"

#include "core/ComposeText.h"
#include "games/sam/SamBoard.h"
#include "model/GameRegistry.h"

namespace kovrane {
namespace {

// Both follow a name.
constexpr TextId kWinsOutright{263};
constexpr TextId kDeclares{264};

constexpr Vec2 kNoticeCenter{400, 250};
constexpr float kWinningHandY = 200;
// From the bottom-right corner of the panel.
constexpr Vec2 kOwnAmountOffset{20, 44};

}  // namespace

void SamResult::prepareAmount(int change) {
    const Rect& panel = panelBox();
    if (position() == 0) {
        setAmount(change, Vec2{panel.getMaxX(), panel.getMinY()} + kOwnAmountOffset, anchor::kBottomLeft);
    } else {
        setAmount(change, {panel.center().x, panel.getMinY()}, anchor::kCenter);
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
