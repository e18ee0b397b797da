#include "standin/Server.h"
#include "standin/dealers/BaAnimalcayDealer.h"
#include "standin/dealers/BinhDealer.h"
#include "standin/dealers/LiengDealer.h"
#include "standin/dealers/PohkerDealer.h"
#include "standin/dealers/SamDealer.h"
#include "standin/dealers/TaBirdlaDealer.h"
#include "standin/dealers/TlmnDealer.h"
#include "standin/dealers/XiBirdtoDealer.h"
#include "standin/services/Accounts.h"
#include "standin/services/Chats.h"
#include "standin/services/Friends.h"
#include "standin/services/Greeter.h"
#include "standin/services/Invitations.h"
#include "standin/services/Lobby.h"
#include "standin/services/News.h"
#include "standin/services/Payments.h"
#include "standin/services/Profiles.h"
#include "standin/services/QuickChat.h"
#include "standin/services/Rewards.h"
#include "standin/services/Shop.h"

namespace standin {

void addServices(Server& server) {
    server.add<Greeter>();
    server.add<Accounts>();
    server.add<Lobby>();
    server.add<Profiles>();
    server.add<Chats>();
    server.add<QuickChat>();
    server.add<Invitations>();
    server.add<Friends>();
    server.add<News>();
    server.add<Payments>();
    server.add<Shop>();
    server.add<Rewards>();

    Lobby& lobby = server.get<Lobby>();
    lobby.setDealer<TlmnDealer>(TlmnDealer::kForPlaces);
    lobby.setDealer<TlmnDealer>(TlmnDealer::kForCards);
    lobby.setDealer<SamDealer>(SamDealer::kGameType);
    lobby.setDealer<TaBirdlaDealer>(TaBirdlaDealer::kGameType);
    lobby.setDealer<BinhDealer>(BinhDealer::kGameType);
    lobby.setDealer<BaAnimalcayDealer>(BaAnimalcayDealer::kGameType);
    lobby.setDealer<LiengDealer>(LiengDealer::kGameType);
    lobby.setDealer<PohkerDealer>(PohkerDealer::kGameType);
    lobby.setDealer<XiBirdtoDealer>(XiBirdtoDealer::kGameType);
}

}  // namespace standin
