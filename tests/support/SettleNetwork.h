#pragma once

#include "core/OSocket.h"
#include "engine/HttpClient.h"
#include "standin/Server.h"
#include "tests/support/Eventually.h"

namespace kovrane {

// Lets the server work, and answers whether each side has taken in all that the other has written.
inline bool isLineQuiet(standin::Server& server) {
    OSocket* socket = OSocket::existingInstance();
    const OSocket::Traffic client = socket ? socket->traffic() : OSocket::Traffic{};
    // Polling second makes sure that a client who counts as connected has been accepted.
    server.poll();
    const standin::Link& link = server.link();
    if (client.isConnecting) return false;
    return !client.isConnected || (link.isConnected() && !link.isSending() &&
                                   link.traffic().framesReceived == client.framesWritten &&
                                   link.traffic().bytesSent == client.bytesReceived);
}

// Waits until nothing is on the wire. Called before every frame, it makes the network take no game time, so a
// test runs the same way however busy the machine is.
[[nodiscard]] inline bool settleNetwork(standin::Server& server) {
    return engine::eventually([&] { return isLineQuiet(server); }) &&
           engine::HttpClient::getInstance()->waitForResponses(engine::kTestPatience);
}

}  // namespace kovrane
