#include "popups/table/InvitePlay.h"

#include <algorithm>

#include "core/OState.h"
#include "model/MessageBox.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "popups/common/TypedAmount.h"
#include "popups/table/InvitationRequests.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "utils/Format.h"
#include "utils/GameTables.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr Size kSize{420, 270};
constexpr std::size_t kMaxNameBytes = 20;
constexpr float kGameY = 174;
constexpr PathId kPreviousButton{182};
constexpr Vec2 kPreviousPosition{66, 150};
constexpr PathId kNextButton{183};
constexpr Vec2 kNextPosition{306, 150};
constexpr float kBetY = 114;
constexpr float kBetCaptionX = 70;
constexpr Rect kBetBox{150, 94, 200, 40};
constexpr Vec2 kInvitePosition{140, 24};

constexpr TextId kStake{113};
constexpr TextId kCouldNotInvite{203};

constexpr int kBetField = 1;
constexpr int kMaxBetLength = 11;
constexpr int kSuggestedBet = 1000;
constexpr int kTurnSeconds = 20;

int roundBet(int bet) {
    const int step = std::max(OState::getInstance()->betStep, 1);
    return std::max(bet - bet % step, step);
}

}  // namespace

InvitePlay::InvitePlay(const OPlayerInList& player, GameType game)
    : TitledBox(kSize, "Invite " + Utils::shortenName(player.name, kMaxNameBytes)),
      player_(player),
      gameLine_(addLine("", kGameY)) {
    if (const OBoard* board = OGame::getInstance()->getBoard()) {
        gameLine_->setString(
            composeText(Utils::getGameName(board->type), " - ", TextId::TablePrefix, board->number));
        addLine(describeStake(board->stake, board->moneyKind), kBetY, kMoneyColor);
    } else {
        buildChoices(game);
    }
    setMainButton(addCaptionedButton(this, "Invite", kInvitePosition, {this, &InvitePlay::onInvite}));
}

void InvitePlay::buildChoices(GameType game) {
    for (const GameListEntry& entry : Ongvit::getInstance()->gameList) {
        const bool hasTables = entry.gameType > GameType::None && entry.gameType < GameType::XocDinosaurdia;
        if (hasTables && Utils::isGameOpen(entry.gameType)) games_.push_back(entry.gameType);
    }
    stepGame(static_cast<int>(std::ranges::find(games_, game) - games_.begin()));
    Utils::createButton(this, kPreviousButton, kPreviousPosition, {this, [this] { stepGame(-1); }});
    Utils::createButton(this, kNextButton, kNextPosition, {this, [this] { stepGame(1); }});

    Utils::createLabel(this, getText(kStake), RFonts::kRegular, color::kWhite, kFontSize,
                       {kBetCaptionX, kBetY}, anchor::kLeft);
    betField_ = addField({.background = PathId::BoxField,
                          .text = Utils::formatNumber(roundBet(kSuggestedBet)),
                          .maxLength = kMaxBetLength,
                          .color = kMoneyColor,
                          .size = kBetBox.size,
                          .position = kBetBox.origin,
                          .tag = kBetField});
}

void InvitePlay::stepGame(int step) {
    if (games_.empty()) return;
    std::rotate(games_.begin(), games_.begin() + (step + std::ssize(games_)) % std::ssize(games_),
                games_.end());
    gameLine_->setString(Utils::getGameName(games_.front()));
}

int InvitePlay::getBet() const {
    return roundBet(parseAmount(betField_->getText()).value_or(0));
}

// The box shows the bet that will be sent.
void InvitePlay::onText(int field, const std::string&) {
    if (field == kBetField && betField_) betField_->setText(Utils::formatNumber(getBet()));
}

void InvitePlay::onInvite() {
    if (const OBoard* board = OGame::getInstance()->getBoard()) {
        sendInvitation(player_.onlineState, player_.name, board->type, *board);
    } else if (games_.empty()) {
        showMessageBox(kCouldNotInvite);
    } else {
        const GameType game = games_.front();
        sendInvitation(player_.onlineState, player_.name, game,
                       {.seatCount = Utils::getMaxPlayers(game),
                        .stake = getBet(),
                        .turnSeconds = kTurnSeconds,
                        .password = ""});
    }
    closePopup();
}

}  // namespace kovrane
