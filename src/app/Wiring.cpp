#include "app/Wiring.h"

#include "app/LobbyScreens.h"
#include "app/Screens.h"
#include "core/OSocket.h"
#include "core/OState.h"
#include "games/baanimalcay/ThreeCardGames.h"
#include "games/tlmn/Tlmn.h"
#include "model/TableHandlers.h"
#include "model/UserHandlers.h"
#include "protocol/LobbyHandlers.h"

namespace kovrane {

void wireApplication() {
    installConnection();
    registerConfigurationHandlers();
    installScreens();
    installLobbyView();
    registerUserHandlers();
    registerLobbyHandlers();
    registerTableHandlers();
    registerTlmnGames();
    registerThreeCardGames();
}

}  // namespace kovrane
