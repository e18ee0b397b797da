#include "games/xocdinosaurdia/XocDinosaurdia.h"

#include "core/Dispatcher.h"
#include "core/RText.h"
#include "games/xocdinosaurdia/TaiNoXiu.h"
#include "model/GameRegistry.h"
#include "model/OGame.h"
#include "scenes/GameHosts.h"
#include "ui/Builders.h"
#include "ui/OTimer.h"

namespace kovrane {
namespace {

constexpr Vec2 kTitlePosition{400, 310};
constexpr Vec2 kSentencePosition{400, 260};
constexpr Vec2 kLeavePosition{330, 170};

// The popup never takes bets, so the seam's own answers about its countdown hold.
class DicePopup : public DicePopupHost {
public:
    void showIn(engine::Node& parent) override { TaiNoXiu::getInstance()->showIn(parent); }
};

}  // namespace

XocDinosaurdia::XocDinosaurdia(XocDinosaurdiaBoard& board) {
    board.timerNode = add<OTimer>();
    Utils::createSprite(this, PathId::TableBackground, {}, anchor::kBottomLeft);
    Utils::createLabel(this, board.getFullTitle(), RFonts::kBold, TitledBox::kTitleColor, RFonts::kSize,
                       kTitlePosition, anchor::kCenter);
    Utils::createLabel(this, getText(TextId::FeatureUnavailable), RFonts::kRegular, color::kWhite,
                       RFonts::kSize, kSentencePosition, anchor::kCenter);
    // Unlike `leaveBoard` here, this does not make a seated user wait for the end of the round.
    addCaptionedButton(this, "Leave", kLeavePosition, [] { OGame::getInstance()->leaveBoard(); });
}

void registerDiceGames() {
    GameRegistry::getInstance()->add<XocDinosaurdiaBoard, XocDinosaurdia>(GameType::XocDinosaurdia);
    DicePopupHost::install<DicePopup>();
    Dispatcher::getInstance()->on(Command::TaiNoXiuState, &TaiNoXiu::onMessage);
}

}  // namespace kovrane
