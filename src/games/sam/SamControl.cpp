#include "games/sam/SamControl.h"

#include "core/RText.h"
#include "games/sam/SamBoard.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr Vec2 kBannerTextOffset{0, 3};
constexpr Color3B kBannerColor{253, 246, 155};
constexpr int kBannerSize = 18;

constexpr TextId kQuestion{260};
constexpr Vec2 kQuestionCenter{400, 238};

constexpr PathId kClock{504};
constexpr Vec2 kClockFoot{400, 256};
constexpr Vec2 kSecondsCenter{400, 298};
constexpr Color3B kSecondsColor{32, 77, 14};
constexpr int kSecondsSize = 32;

constexpr PathId kDeclareButton{226};
constexpr PathId kDeclineButton{227};

}  // namespace

engine::Label* createTableBanner(engine::Node* parent, const std::string& text, Vec2 center) {
    Utils::createSprite(parent, PathId::TableBanner, center, anchor::kCenter);
    return Utils::createLabel(parent, text, RFonts::kRegular, kBannerColor, kBannerSize,
                              center + kBannerTextOffset, anchor::kCenter);
}

SamControl::SamControl(SamBoard& board) : ShedControl(board), declareBanner_(make<engine::Node>()) {
    addActionWidget(declareBanner_);
    Utils::createSprite(declareBanner_, kClock, kClockFoot, {0.5f, 0});
    createTableBanner(declareBanner_, getText(kQuestion), kQuestionCenter);
    declareCountdownLabel_ = Utils::createLabel(declareBanner_, "..", RFonts::kBold, kSecondsColor,
                                                kSecondsSize, kSecondsCenter, anchor::kCenter);

    const Vec2 play = board.variant().playButton;
    declareButton_ = addActionButton(kDeclareButton, play, {this, [this] { onDeclareClicked(true); }});
    declineButton_ =
        addActionButton(kDeclineButton, play + kPassOffset, {this, [this] { onDeclareClicked(false); }});
}

void SamControl::startDeclarePhase() {
    hideAll();
    showDeclareCountdown(true);
    showDeclareButtons();
}

void SamControl::showDeclareButtons() {
    declareButton_->setVisible(true);
    declineButton_->setVisible(true);
}

void SamControl::showDeclareCountdown(bool show) {
    stopCountdown();
    declareBanner_->setVisible(show);
    if (!show) return;
    declareCountdownLabel_->setString(std::to_string(board().turnSeconds));
    startCountdown(board().turnSeconds);
}

void SamControl::refreshTurnButtons() {
    if (!board<SamBoard>().takesDeclarations()) return ShedControl::refreshTurnButtons();
    if (holdsCards()) showDeclareButtons();
}

void SamControl::onCountdownTick() {
    if (board().state == BoardState::Waiting) return ShedControl::onCountdownTick();
    declareCountdownLabel_->setString(std::to_string(getRemaining() - 1));
}

// It is the server that closes the declaration, so its buttons outlast the clock.
void SamControl::onCountdownTimeout() {
    showDeclareCountdown(false);
    if (board().state == BoardState::Waiting) ShedControl::onCountdownTimeout();
}

void SamControl::onDeclareClicked(bool declares) {
    auto* own = static_cast<SamPlayer*>(activePlayer());
    if (!own || !own->mayDeclare || !board<SamBoard>().takesDeclarations()) return;
    own->sendDeclare(declares);
    hideAll();
}

}  // namespace kovrane
