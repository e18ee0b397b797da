#include "standin/Server.h"
#include "standin/dealers/TlmnDealer.h"
#include "standin/services/Accounts.h"
#include "standin/services/Greeter.h"
#include "standin/services/Lobby.h"

namespace standin {

void addServices(Server& server) {
    server.add<Greeter>();
    server.add<Accounts>();
    server.add<Lobby>();

    Lobby& lobby = server.get<Lobby>();
    lobby.setDealer<TlmnDealer>(TlmnDealer::kForPlaces);
    lobby.setDealer<TlmnDealer>(TlmnDealer::kForCards);
}

}  // namespace standin
