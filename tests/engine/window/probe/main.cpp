#include <SDL.h>

#include <iostream>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayerColor.h"

namespace engine {
namespace {

void report(const std::string& line) {
    std::cout << line << std::endl;
}

// Red until it is pressed, then green. Says where each touch began and ended, to the nearest ten units, and
// where the wheel turned over it and how far.
class Pad final : public LayerColor {
public:
    Pad() : LayerColor({255, 0, 0, 255}, {200, 100}) {
        listenForTouches(Touches::PassOn);
        listenForWheel();
    }

    bool onTouchBegan(const Touch& touch) override {
        if (!getBoundingBox().containsPoint(touch.getLocation())) return false;
        setColor(color::kGreen);
        return true;
    }
    void onTouchEnded(const Touch& touch) override {
        report("touch " + rounded(touch.getStartLocation()) + " to " + rounded(touch.getLocation()));
    }
    bool onMouseScroll(Vec2 location, Vec2 notches) override {
        report("wheel " + rounded(location) + " by " + std::to_string(std::lround(notches.x)) + "," +
               std::to_string(std::lround(notches.y)));
        return true;
    }

private:
    static std::string rounded(Vec2 point) {
        return std::to_string(std::lround(point.x / 10) * 10) + "," +
               std::to_string(std::lround(point.y / 10) * 10);
    }
};

// A window with a pad and an edit box that prints what happens to it. Escape ends it.
class Probe final : public Application, private EditBoxDelegate {
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setOpenGLView(GLView::createWithRect("Probe", {1000, 400}));
        SDL_SetClipboardText("Việt\n");

        Scene* scene = Scene::create();
        scene->add<Pad>();
        auto* box = scene->add<EditBox>(Size{300, 40}, nullptr);
        box->setPosition({400, 400});
        box->setFont("utm_neo_san_intel.ttf", 22);
        box->setDelegate(this);
        auto* keyboard = EventListenerKeyboard::create();
        keyboard->onKeyReleased = [director](KeyCode) {
            director->end();
            return true;
        };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);
        director->runWithScene(scene);
        report("launched");
        return true;
    }
    void applicationDidEnterBackground() override { report("background"); }
    void applicationWillEnterForeground() override { report("foreground"); }
    void editBoxEditingDidEnd(EditBox* box) override { report("text " + box->getText()); }
};

}  // namespace
}  // namespace engine

int main() {
    return engine::Probe().run();
}
