#pragma once

namespace engine {

// The base of the program's one delegate, which runs the main loop and hears about the window's life.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null while there is no delegate.
    static Application* getInstance();

    // Launches, runs 60 frames a second until the director ends, and shuts the engine down. Answers the exit
    // status; a failure to launch is reported in one line on the standard error stream.
    int run();

    // Gives the director a view, unless it has one, and a scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised. Losing the focus does not count.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The last moment to let go of engine objects.
    virtual void applicationWillTerminate() {}
};

}  // namespace engine
