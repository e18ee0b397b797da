#include "popups/table/TablePopups.h"

#include "core/Dispatcher.h"
#include "model/hosts/TablePopupHost.h"
#include "popups/settings/Settings.h"
#include "popups/table/AutoAction.h"
#include "popups/table/ChatFastLayer.h"
#include "popups/table/InvitePlay.h"
#include "popups/table/ListPlayerToInvite.h"
#include "popups/table/PlayerInvite.h"
#include "popups/table/PlayerList.h"
#include "popups/table/TableForms.h"

namespace kovrane {
namespace {

class TablePopups : public TablePopupHost {
public:
    void showNextInvitation() override {
        if (!invitePopup_) invitePopup_ = make<PlayerInvite>();
        invitePopup_->showNextInvitation();
    }

    // Two clicks on an invite button bring two answers, which must not pile up.
    void showPlayersToInvite(const std::vector<OPlayerInListToInvite>& players) override {
        if (PopupFrame* earlier = playersToInvite_.get()) earlier->closePopup();
        auto* box = make<PlayersToInviteBox>(players);
        box->showOnScene();
        playersToInvite_ = box;
    }

    void openInvitePlay(const OPlayerInList& player) override {
        make<InvitePlay>(player, GameType::TaBirdla)->showOnScene();
    }

    void refreshPlayersInBoard(const std::vector<OPlayerInList>& players) override {
        if (!playersInBoard_) playersInBoard_ = make<PlayerInBoardList>();
        playersInBoard_->setData(0, players);
    }

    void openSettings() override { make<Settings>()->showOnScene(); }

    void openQuickChat() override {
        auto* chat = make<ChatFastLayer>();
        chat->showFastList();
        chat->show(true);
    }

    void openNewBoard() override { make<NewBoard>()->showOnScene(); }
    void openSetupBoard() override { make<SetupBoard>()->showOnScene(); }

private:
    RefPtr<PlayerInvite> invitePopup_;
    WeakPtr<PopupFrame> playersToInvite_;
    // No table shows it, so it has no parent to keep it.
    RefPtr<PlayerInBoardList> playersInBoard_;
};

}  // namespace

void installTablePopups() {
    TablePopupHost::install<TablePopups>();
    Dispatcher::getInstance()->on(Command::AutoInvitation, &AutoAction::onInvite);
}

}  // namespace kovrane
