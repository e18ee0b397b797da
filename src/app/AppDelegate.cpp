#include "app/AppDelegate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/Wiring.h"
#include "core/Hooks.h"
#include "core/OSocket.h"
#include "core/OState.h"
#include "core/RSound.h"
#include "core/Stage.h"
#include "engine/Director.h"
#include "model/OGame.h"
#include "utils/Clock.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

using engine::Director;
using engine::GLView;

constexpr const char* kWindowTitle = "Kovrane";
constexpr float kShareOfDesktop = 0.9f;

Size orFallback(Size size, Size fallback) {
    return {size.width >= 1 ? size.width : fallback.width, size.height >= 1 ? size.height : fallback.height};
}

void openWindow() {
    if (Director::getInstance()->getOpenGLView()) return;
    const Size size =
        AppDelegate::computeWindowSize(GLView::getUsableDisplaySize(), GLView::getDisplaySize());
    Director::getInstance()->setOpenGLView(GLView::createWithRect(kWindowTitle, size));
}

}  // namespace

Size AppDelegate::computeWindowSize(Size usable, Size display) {
    const Size room = orFallback(usable, kDesignSize);
    const Size pixels = orFallback(display, room);
    const float scale = kShareOfDesktop * std::min(pixels.width / room.width, pixels.height / room.height);
    return {std::round(room.width * scale), std::round(room.height * scale)};
}

bool AppDelegate::applicationDidFinishLaunching() {
    Utils::seedRandom(static_cast<std::uint64_t>(Utils::getCurrentTimeMillis()));
    openWindow();
    OState::getInstance()->setServer(server_);
    wireApplication();

    Stage* stage = Stage::getInstance();
    stage->run();
    stage->showLoadingScreen();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    OState::getInstance()->inBackground = true;
    Director::getInstance()->pause();
    Director::getInstance()->stopAnimation();
    RSound::getInstance()->pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    OState::getInstance()->inBackground = false;
    Director::getInstance()->resume();
    Director::getInstance()->startAnimation();
    RSound::getInstance()->resumeAll();

    const Screen screen = Stage::getInstance()->getScreen();
    if (!OSocket::getInstance()->isConnected()) {
        OSocket::getInstance()->requestReconnect();
        if (!isPastLogin(screen)) return;
        UserHooks::get().setReloginPending();
        OverlayHooks::get().showReconnecting();
    } else if (screen == Screen::Board) {
        // The table's animations stood still meanwhile, so it is drawn afresh from the server's state.
        OGame::getInstance()->requestBoardResumeData();
        OGame::getInstance()->requestBoardResume();
    }
}

void AppDelegate::applicationWillTerminate() {
    Stage::tearDown();
}

int runClient() {
    const std::optional<ServerAddress> server = serverAddressFromEnvironment();
    if (!server) {
        std::cerr << "KOVRANE_SERVER must have the form a.b.c.d or a.b.c.d:port\n";
        return EXIT_FAILURE;
    }
    return AppDelegate(*server).run();
}

}  // namespace kovrane
