#include "games/sam/SamBoard.h"

#include "engine/Utf8.h"
#include "games/sam/Sam.h"
#include "games/sam/SamUtils.h"

namespace kovrane {
namespace {

constexpr PathId kSamTable{621};
constexpr ShedVariant kSam{
    .table = {.tableImage = kSamTable, .seats = kShedSeats, .centresInviteButtons = false},
    .wire = {.firstSubCommand = 3, .reportsCutterGain = true, .seatExtraBytes = 1},
    .rules = {.judge = SamUtils::judge},
    .cardSpacing = 62,
    .keepsHeldCard = true,
    .locksHandAfterGame = true,
    .playButton = {667, 120},
};

// The kinds of ending in which the winner's hand is laid open in the middle.
constexpr int kFirstOutrightWin = 2;
constexpr int kLastOutrightWin = 6;

std::string declarerName(const std::string& name) {
    constexpr std::size_t kLongest = 20;
    constexpr std::size_t kKept = 18;
    return name.size() <= kLongest ? name : std::string(engine::utf8::truncate(name, kKept)) + "..";
}

}  // namespace

SamBoard::SamBoard() : ShedBoard(kSam) {}

// A list of user ids follows, which nothing shows.
void SamBoard::parseGameData(DantaInChim& data) {
    if (data.getRemaining() == 0) return;
    declarePhase_ = DeclarePhase{data.readByte()};
    ShedBoard::parseGameData(data);
    declarerId_ = data.readInt();
}

void SamBoard::showRound() {
    if (takesDeclarations()) return scene().control<SamControl>().showDeclareCountdown(true);
    ShedBoard::showRound();
    if (isPlaying()) showDeclarer();
}

void SamBoard::startGame() {
    declarePhase_ = DeclarePhase::Open;
    declarerId_ = 0;
    ShedBoard::startGame();
}

void SamBoard::finishDeal() {
    auto& control = scene().control<SamControl>();
    control.hideAll();
    for (ShedPlayer* player : seated<ShedPlayer>()) player->layOutHand();

    const TablePlayer* own = ownPlayer();
    if (!own || !own->isPlaying()) return;
    // A quick opponent may have ended the declaration while the cards were still being dealt.
    if (takesDeclarations()) return control.startDeclarePhase();
    control.refreshTurnButtons();
}

void SamBoard::onAction(GameAction& action) {
    // The player who leads the game may no longer declare once any move is reported while the turn is its
    // own.
    if (currentUserId == firstTurnUserId) {
        if (auto* opener = findPlayer<SamPlayer>(currentUserId)) opener->mayDeclare = false;
    }
    switch (SamMove{action.subCommand}) {
        case SamMove::Declare: return onDeclareAnswer(action.body);
        case SamMove::DeclarationClosed: return onDeclareClosed(action.body);
    }
    ShedBoard::onAction(action);
}

void SamBoard::onDeclareAnswer(DantaInChim& body) {
    const bool declares = body.readByte() == 1;
    const TablePlayer* player = findPlayer(body.readInt());
    if (body.ranShort() || !player) return;

    if (declares) {
        declarePhase_ = DeclarePhase::Declared;
        declarerId_ = player->userId;
        giveTurnInGame(declarerId_);
        showDeclarer();
    } else if (player->isOwn()) {
        scene().control<SamControl>().closeDeclare();
    }
}

void SamBoard::onDeclareClosed(DantaInChim& body) {
    const std::optional<int> leaderId = readTurn(body);
    if (!leaderId) return;
    declarePhase_ = DeclarePhase::Closed;
    declarerId_ = 0;
    giveTurnInGame(*leaderId);
}

void SamBoard::showDeclarer() {
    const TablePlayer* declarer = declarerId_ > 0 ? findPlayer(declarerId_) : nullptr;
    if (declarer) scene<Sam>().showNotice(declarerName(declarer->name));
}

void SamBoard::clearPlays() {
    ShedBoard::clearPlays();
    for (SamPlayer* player : seated<SamPlayer>()) {
        if (player->isPlaying() && !player->hand.empty()) player->mayDeclare = true;
    }
}

void SamBoard::showResult(DantaInChim& data) {
    ShedBoard::showResult(data);
    scene<Sam>().hideNotice();

    const auto* winner = static_cast<const ShedPlayer*>(findWinner());
    if (!winner || winner->isOwn() || endKind < kFirstOutrightWin || endKind > kLastOutrightWin) return;
    scene<Sam>().showWinningHand(winner->name, winner->hand);
    winner->handRow().clear();
}

}  // namespace kovrane
