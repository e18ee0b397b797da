#include "games/table/ReadyBar.h"

#include "core/ComposeText.h"
#include "core/OState.h"
#include "model/OBoard.h"
#include "model/PlayerCac.h"
#include "model/hosts/TablePopupHost.h"
#include "ui/ButtonBuilders.h"
#include "ui/LabelBuilders.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr Size kBarSize{800, 60};
constexpr Vec2 kSettingsOffset{141, 0};
constexpr Color3B kLabelColor{255, 239, 144};
constexpr int kLabelSize = 20;

// Values of the table's start flag.
constexpr int kUnlocked = 0;
constexpr int kLocked = 1;

}  // namespace

ReadyBar::ReadyBar(OBoard& board, const ReadyBarLayout& layout)
    : board_(&board), lenientLock_(layout.lenientLock) {
    setContentSize(kBarSize);
    readyButton_ =
        Utils::createButton(this, PathId::ReadyButton, layout.readyButton, {this, &ReadyBar::onReadyClicked});
    readyLabel_ =
        Utils::createLabel(this, "", RFonts::kBold, kLabelColor, kLabelSize,
                           layout.readyButton + readyButton_->getContentSize().center(), anchor::kCenter);
    applyScreenScale(*readyLabel_);
    settingsButton_ = Utils::createButton(this, PathId::SetUpButton, layout.readyButton + kSettingsOffset,
                                          {this, &ReadyBar::onSettingsClicked});
    hideReady();
}

ButtonBase* ReadyBar::addActionButton(PathId image, Vec2 position, ClickCallback onClick) {
    ButtonBase* button = Utils::createButton(this, image, position, std::move(onClick));
    addActionWidget(button);
    return button;
}

void ReadyBar::addActionWidget(engine::Node* widget) {
    if (!widget->getParent()) addChild(widget);
    widget->setVisible(false);
    actionWidgets_.push_back(widget);
}

void ReadyBar::startReadyCountdown() {
    hideAll();
    const OState& state = *OState::getInstance();
    if (!state.gameCountdownEnabled || !board_->getOwnPlayer()) return;

    const bool unlocked = lenientLock_ ? board_->startFlag != kLocked : board_->startFlag == kUnlocked;
    const bool offersSettings = unlocked && board_->isOwnTable();
    // The owner gets the time to go through the settings.
    const int seconds = state.gameCountdownSeconds * (offersSettings ? 2 : 1);
    settingsButton_->setVisible(offersSettings);
    readyButton_->setVisible(true);
    readyLabel_->setVisible(true);
    showReadySeconds(seconds);
    startCountdown(seconds);
}

void ReadyBar::hideReady() {
    readyButton_->setVisible(false);
    readyLabel_->setVisible(false);
    settingsButton_->setVisible(false);
    stopCountdown();
}

void ReadyBar::hideAll() {
    hideReady();
    for (engine::Node* widget : actionWidgets_) widget->setVisible(false);
}

void ReadyBar::showReadySeconds(int seconds) {
    readyLabel_->setString(composeText(TextId::Ready, " (", seconds, ")"));
}

// The last tick comes with the timeout, a second after the label has reached 0.
void ReadyBar::onCountdownTick() {
    showReadySeconds(getRemaining() - 1);
}

void ReadyBar::onCountdownTimeout() {
    hideReady();
    board_->requestStandUp();
}

void ReadyBar::onReadyClicked() {
    OPlayer* own = board_->getOwnPlayer();
    if (!own) return;
    own->requestReady();
    hideReady();
}

void ReadyBar::onSettingsClicked() {
    const bool mayChange = board_->startFlag != kLocked && board_->getOwnPlayer() && board_->isOwnTable();
    if (mayChange && board_->state == BoardState::Waiting) TablePopupHost::get().openSetupBoard();
}

}  // namespace kovrane
