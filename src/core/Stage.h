#pragma once

#include "core/Screen.h"
#include "core/Singleton.h"
#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// The one scene of the application and the switching of the screens in it. The screen and its popups are
// children of the root layer, so a switch removes them; what must outlive a switch is a child of the scene.
class Stage : public Singleton<Stage> {
public:
    Stage();

    // Has the director run the scene.
    void run();
    // Empties the scene and then forgets every singleton, so that no node outlives what it relies on.
    static void tearDown();

    engine::Node* getScene() const { return scene_.get(); }
    engine::Node* getRootLayer() const { return rootLayer_.get(); }
    Screen getScreen() const { return screen_; }

    void showLoadingScreen();
    void showLogin();
    void showHall() { showPastLogin(Screen::Hall); }
    void showRoom() { showPastLogin(Screen::Room); }
    void showBoard() { showPastLogin(Screen::Board); }

    // Starts the downloads, the connection, the sound and the back key. Calling it again changes nothing.
    void addPersistentNodes();

    // Closes the current popup or leaves the current screen. Answers false when that ended the application.
    bool onBack();

private:
    void showPastLogin(Screen screen);
    void switchTo(Screen screen);
    void registerKeyboardListener();

    RefPtr<engine::Node> scene_;
    RefPtr<engine::Node> rootLayer_;
    Screen screen_ = Screen::Loading;
    bool hasPersistentNodes_ = false;
};

}  // namespace kovrane
