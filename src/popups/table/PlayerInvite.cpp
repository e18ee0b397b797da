#include "popups/table/PlayerInvite.h"

#include "core/ComposeText.h"
#include "model/OPlayerInfo.h"
#include "popups/table/InvitationRequests.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "utils/GameTables.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr Size kSize{460, 262};
constexpr float kInviterY = 176;
constexpr float kStakeY = 132;
constexpr float kTurnY = 102;
constexpr Vec2 kAcceptPosition{110, 24};
constexpr Vec2 kDeclinePosition{240, 24};
constexpr std::size_t kMaxNameBytes = 30;

constexpr TextId kInvitesYou{112};
constexpr TextId kTurnSeconds{114};

}  // namespace

PlayerInvite::PlayerInvite()
    : TitledBox(kSize, "Invitation"),
      inviterLine_(addLine("", kInviterY)),
      stakeLine_(addLine("", kStakeY, kMoneyColor)),
      turnLine_(addLine("", kTurnY)) {
    const ClickCallback decline{this, [this] { submit(false); }};
    setMainButton(
        Utils::createButton(this, PathId::AcceptButton, kAcceptPosition, {this, [this] { submit(true); }}));
    Utils::createButton(this, PathId::DeclineButton, kDeclinePosition, decline);
    setOnClose(decline);
}

void PlayerInvite::showNextInvitation() {
    std::deque<OPlayerInvite>& queue = Ongvit::getInstance()->invitationQueue;
    if (OPlayerInfo::getInstance()->invitationOpen) queue.clear();
    if (getParent() || queue.empty()) return;

    invitation_ = std::move(queue.front());
    queue.pop_front();
    inviterLine_->setString(composeText(Utils::shortenName(invitation_->inviterName, kMaxNameBytes),
                                        kInvitesYou, Utils::getGameName(invitation_->gameType)));
    stakeLine_->setString(describeStake(invitation_->stake, invitation_->moneyKind));
    turnLine_->setString(composeText(kTurnSeconds, invitation_->turnSeconds));
    showOnScene();
}

void PlayerInvite::submit(bool accept) {
    const std::optional<OPlayerInvite> invitation = std::exchange(invitation_, std::nullopt);
    if (!invitation) return;
    (accept ? acceptInvitation : declineInvitation)(*invitation);
    closePopup();
    showNextInvitation();
}

// When a screen switch takes the popup away unanswered, the invitation behind it must go too: as long as one
// is queued, all later ones are dropped.
void PlayerInvite::onExit() {
    TitledBox::onExit();
    Ongvit* lobby = Ongvit::existingInstance();
    if (std::exchange(invitation_, std::nullopt) && lobby) lobby->invitationQueue.clear();
}

}  // namespace kovrane
