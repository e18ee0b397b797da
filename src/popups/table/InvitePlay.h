#pragma once

#include <vector>

#include "core/GameType.h"
#include "model/records/Players.h"
#include "popups/common/TitledBox.h"

namespace kovrane {

// The form that invites one player: to the user's table, or, away from one, to a game and a bet of the user's
// choosing.
class InvitePlay : public TitledBox {
public:
    InvitePlay(const OPlayerInList& player, GameType game);

    void onInvite();
    void onText(int field, const std::string& text) override;

private:
    void buildChoices(GameType game);
    void stepGame(int step);
    int getBet() const;

    OPlayerInList player_;
    // The open games, of which the first is the chosen one. Empty at a table.
    std::vector<GameType> games_;
    RefPtr<engine::Label> gameLine_;
    RefPtr<engine::EditBox> betField_;
};

}  // namespace kovrane
