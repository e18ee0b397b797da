#include "minigames/memory/ThemeScreen.h"

#include "minigames/memory/Controls.h"
#include "minigames/memory/Sounds.h"
#include "minigames/memory/Storage.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"
#include "utils/Random.h"

namespace kovrane::memory {
namespace {

constexpr Vec2 kTimeBarPosition{150, 386};
constexpr Size kTimeBarSize{499, 16};
constexpr Vec2 kLevelLabelPosition{15, 421};
constexpr Color3B kLevelLabelColor{253, 209, 2};
constexpr Vec2 kBoardPosition{16, 10};
constexpr Vec2 kCryPosition{400, 278};

}  // namespace

ThemeScreen::ThemeScreen(const Theme& theme, Callback<engine::Node*> onBack) : theme_(theme) {
    Utils::createSprite(this, theme.background, {}, anchor::kBottomLeft);
    buildHud();
    levelSelect_ = add<LevelSelect>(theme, Callback<int>{this, &ThemeScreen::startLevel}, std::move(onBack));
    buildPopups();
}

void ThemeScreen::buildHud() {
    hud_ = add<engine::Node>();
    hud_->setVisible(false);
    addCornerButton(hud_, "pause", {this, &ThemeScreen::onPause});
    Utils::createSprite(hud_, "image_memory_time_bg.png", kTimeBarPosition, anchor::kBottomLeft);
    levelLabel_ = Utils::createLabel(hud_, "", RFonts::kRegular, kLevelLabelColor, RFonts::kSize,
                                     kLevelLabelPosition, anchor::kLeft);
    timeBar_ = Utils::createSprite(hud_, "image_memory_time.png", kTimeBarPosition, anchor::kBottomLeft);
    board_ = hud_->add<CardBoard>(theme_.cardPrefix, Callback<int>{this, &ThemeScreen::onCardTouched});
    board_->setPosition(kBoardPosition);
}

void ThemeScreen::buildPopups() {
    const ClickCallback back{this, &ThemeScreen::onBackToLevels};
    const ClickCallback replay{this, &ThemeScreen::onReplay};

    pausePopup_ = add<Overlay>();
    addLitButton(pausePopup_, "back", {184, 178}, back);
    addLitButton(pausePopup_, "replay", {502, 178}, replay);
    addLitButton(pausePopup_, "play", {302, 146}, {this, &ThemeScreen::onResume});

    winPopup_ = add<WinPopup>();
    addLitButton(winPopup_, "back", {208, 135}, back);
    addLitButton(winPopup_, "replay", {526, 135}, replay);
    addLitButton(winPopup_, "play", {324, 99}, {this, &ThemeScreen::onNextLevel});

    losePopup_ = add<Overlay>();
    Utils::createSprite(losePopup_, "image_memory_cry.png", kCryPosition, anchor::kCenter);
    addLitButton(losePopup_, "back", {314, 116}, back);
    addLitButton(losePopup_, "replay", {418, 116}, replay);
}

void ThemeScreen::startLevel(int level) {
    level_ = level;
    const LevelShape shape = getShape(level);
    const Round& round = round_.emplace(dealDeck(shape, Utils::randomInt), getLevelTime(level));
    board_->layOut(shape);
    showTimeLeft(round);
    levelLabel_->setString("Door: " + std::to_string(level));
    hidePopups();
    levelSelect_->setVisible(false);
    hud_->setVisible(true);
    play(Sound::Start);
}

void ThemeScreen::step() {
    levelSelect_->step();
    if (winPopup_->isVisible()) {
        winPopup_->step();
    } else if (round_ && !pausePopup_->isVisible()) {
        stepRound(*round_);
    }
}

void ThemeScreen::stepRound(Round& round) {
    const Round::Event event = round.step();
    showTimeLeft(round);
    switch (event) {
        case Round::Event::None: break;
        case Round::Event::Matched:
        case Round::Event::Mismatched:
            board_->showCards(round.getCards());
            play(event == Round::Event::Matched ? Sound::Match : Sound::Mismatch);
            break;
        case Round::Event::Won: showWin(round); break;
        case Round::Event::Lost:
            losePopup_->setVisible(true);
            play(Sound::Lose);
            break;
    }
}

void ThemeScreen::showTimeLeft(const Round& round) {
    timeBar_->setTextureRect({0, 0, kTimeBarSize.width * round.getShareOfTimeLeft(), kTimeBarSize.height});
}

void ThemeScreen::showWin(const Round& round) {
    const int stars = round.getStars();
    levelSelect_->setPageOf(level_);
    saveResult(theme_, level_, stars);
    winPopup_->showStars(stars);
    play(Sound::Win);
}

void ThemeScreen::hidePopups() {
    pausePopup_->setVisible(false);
    winPopup_->setVisible(false);
    losePopup_->setVisible(false);
}

void ThemeScreen::onCardTouched(int card) {
    if (!round_ || !round_->turn(card)) return;
    board_->showCards(round_->getCards());
    play(Sound::Click);
}

// Once the board is clear the win is on its way, and leaving through the pause popup would forfeit it.
void ThemeScreen::onPause() {
    if (round_ && round_->isPlaying()) pausePopup_->setVisible(true);
}

void ThemeScreen::onBackToLevels() {
    round_.reset();
    hidePopups();
    hud_->setVisible(false);
    levelSelect_->showLevelPage();
}

}  // namespace kovrane::memory
