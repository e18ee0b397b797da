#pragma once

#include <cstdint>
#include <string>

#include "core/Configuration.h"
#include "core/ServerAddress.h"
#include "core/Singleton.h"

namespace kovrane {

class DantaInChim;

// What the whole client knows about this run, on top of the server's configuration. Main thread only.
class OState : public Configuration, public Singleton<OState> {
public:
    // How the client introduces itself in the hello, the login and the registration.
    static constexpr int helloValue1 = 1;
    static constexpr int helloValue2 = 4;
    static constexpr int clientVersion = 4223;
    static constexpr const char* clientVersionText = "4223";

    // Needs the window, whose shape it measures.
    OState();

    // Takes the configuration message, or as much of it as can be read, and starts the downloads.
    void loadFromServer(DantaInChim& message);
    void readCommand4418(DantaInChim& message);

    // Notes the server's hour and, if asked to, sets the switches that depend on it or on the mini-game mode.
    void applyServerHour(int hour, bool apply);

    void setServer(ServerAddress address) { server = std::move(address); }

    // In this mode the client offers only its offline games. It is on until a full configuration arrives.
    bool isMiniGameMode() const { return miniGameMode_; }
    void setMiniGameMode(bool on) { miniGameMode_ = on; }

    bool isDownloading() const { return downloading_; }
    void setDownloading(bool downloading) { downloading_ = downloading; }

    // The connection.
    ServerAddress server;
    std::int8_t savedHelloNumber = 0;
    std::string savedHelloText;
    bool connectRequested = true;
    int connectAttempts = 0;
    int keepAliveIdleSeconds = 3;
    int keepAliveMissLimit = 3;
    bool inBackground = false;
    bool configured = false;
    int serverHour = 0;

    // Whether the notice that appears once a run has been shown.
    bool noticeShown = false;

    // The progress of the resource download.
    bool resourceListReady = false;
    int resourceFileCount = 0;
    int resourceFilesDone = 0;

    // The window stretches the design; a picture scaled by these keeps its proportions.
    float screenScaleX = 1;
    float screenScaleY = 1;

private:
    void restrictToMiniGames();

    bool miniGameMode_ = true;
    bool downloading_ = true;
};

// Has the dispatcher pass the configuration and its updates to OState.
void registerConfigurationHandlers();

}  // namespace kovrane
