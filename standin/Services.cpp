#include "standin/Server.h"
#include "standin/services/Greeter.h"

namespace standin {

void addServices(Server& server) {
    server.add<Greeter>();
}

}  // namespace standin
