#pragma once

#include "core/ServerAddress.h"
#include "engine/Application.h"
#include "engine/Geometry.h"

namespace kovrane {

// Opens the window, puts the client together and follows the window in and out of the background. The screens
// are switched by Stage, which every layer can reach.
class AppDelegate : public engine::Application {
public:
    explicit AppDelegate(ServerAddress server) : server_(std::move(server)) {}

    // Nine tenths of the room that the desktop leaves for a window.
    static engine::Size computeWindowSize(engine::Size usable, engine::Size display);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;

private:
    ServerAddress server_;
};

// Runs the client against the server that the environment names and answers the exit status.
int runClient();

}  // namespace kovrane
