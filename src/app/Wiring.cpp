#include "app/Wiring.h"

#include "app/CommercePopups.h"
#include "app/LobbyScreens.h"
#include "app/Screens.h"
#include "app/SocialPopups.h"
#include "core/OSocket.h"
#include "core/OState.h"
#include "games/baanimalcay/ThreeCardGames.h"
#include "games/pohker/FiveCardGames.h"
#include "games/sam/Sam.h"
#include "games/sam/binh/Binh.h"
#include "games/tabirdla/TaBirdla.h"
#include "games/tlmn/Tlmn.h"
#include "games/xocdinosaurdia/XocDinosaurdia.h"
#include "minigames/animalwar/AnimalWar.h"
#include "model/TableHandlers.h"
#include "model/UserHandlers.h"
#include "popups/chat/ChatWindow.h"
#include "popups/profile/ProfilePopups.h"
#include "popups/table/TablePopups.h"
#include "protocol/LobbyHandlers.h"

namespace kovrane {

void wireApplication() {
    installConnection();
    registerConfigurationHandlers();
    installScreens();
    installLobbyView();
    installSocialPopups();
    installCommercePopups();
    installProfileHost();
    installChatView();
    registerUserHandlers();
    registerLobbyHandlers();
    registerTableHandlers();
    installTablePopups();
    registerDiceGames();
    registerTlmnGames();
    registerSamGame();
    registerTaBirdla();
    registerBinh();
    registerThreeCardGames();
    registerFiveCardGames();
    animalwar::installAnimalWar();
}

}  // namespace kovrane
