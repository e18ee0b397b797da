#include "games/tlmn/Tlmn.h"

#include "core/RSound.h"
#include "games/tlmn/TlmnUtils.h"
#include "model/GameRegistry.h"
#include "model/OPlayerInfo.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

constexpr ShedRules kRules{.judge = TlmnUtils::judge, .goesOutOfTurn = TlmnUtils::goesOutOfTurn};

constexpr PathId kTlmnTable{623};
constexpr ShedVariant kTlmn{
    .table = {.tableImage = kTlmnTable,
              .seats = kShedSeats,
              .centresInviteButtons = false,
              .hasSettingsEntry = false},
    .wire = {.listsPutOut = true},
    .rules = kRules,
    .resultTitles = kNumberedPlaces,
};

constexpr PathId kTlmn2Table{624};
constexpr ShedVariant kTlmn2{
    .table = {.tableImage = kTlmn2Table,
              .seats = kShedSeats,
              .inviteTrim = TrimOrder::HighestFirst,
              .centresInviteButtons = false},
    .wire = {.reportsCutterGain = true},
    .rules = kRules,
    .resultTitles = kWinAndLosePlaces,
    .handTouches = engine::Layer::Touches::PassOn,
};

constexpr std::size_t kHandSize = 13;
constexpr PathId kNotPlayedYetSound{1019};
constexpr PathId kTwoIsCutSound{1024};
constexpr PathId kThreePairsAreCutSound{1025};

bool feelsLikeTeasing() {
    return Utils::randomInt(1, 100) < 30;
}

}  // namespace

TlmnBoard::TlmnBoard() : ShedBoard(kTlmn) {}

Tlmn2Board::Tlmn2Board() : ShedBoard(kTlmn2) {}

void Tlmn2Board::beforePlay(const PlayReport& report) {
    const std::optional<PathId> sound = teasingSound(report);
    if (sound && feelsLikeTeasing()) playEffect(*sound);
}

std::optional<PathId> Tlmn2Board::teasingSound(const PlayReport& report) const {
    if (report.play.userId == OPlayerInfo::getInstance()->userId) return std::nullopt;
    if (!report.payment) {
        const TablePlayer* own = ownPlayer();
        if (own && own->isPlaying() && own->hand.size() == kHandSize) return kNotPlayedYetSound;
    } else if (!trick().empty()) {
        if (trick().back().combo.type == ComboType::Single) return kTwoIsCutSound;
        if (trick().back().combo.type == ComboType::ThreePairRun) return kThreePairsAreCutSound;
    }
    return std::nullopt;
}

Tlmn::Tlmn(TlmnBoard& board) : ShedScene(board) {
    addControl<TlmnControl>(board);
    addPlayedArea();
    addSeatMarks();
}

Tlmn2::Tlmn2(Tlmn2Board& board) : ShedScene(board) {
    addPlayedArea();
    addControl<Tlmn2Control>(board);
    addSeatMarks();
}

void registerTlmnGames() {
    GameRegistry::getInstance()->add<TlmnBoard, Tlmn>(GameType::Tlmn);
    GameRegistry::getInstance()->add<Tlmn2Board, Tlmn2>(GameType::Tlmn2);
}

}  // namespace kovrane
