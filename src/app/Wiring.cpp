#include "app/Wiring.h"

#include "core/OSocket.h"
#include "core/OState.h"
#include "model/TableHandlers.h"
#include "model/UserHandlers.h"
#include "protocol/LobbyHandlers.h"

namespace kovrane {

void wireApplication() {
    installConnection();
    registerConfigurationHandlers();
    registerUserHandlers();
    registerLobbyHandlers();
    registerTableHandlers();
}

}  // namespace kovrane
