#include "core/Stage.h"

#include "core/Hooks.h"
#include "core/OSocket.h"
#include "core/OState.h"
#include "core/RSound.h"
#include "core/RunnableUrlPhoto.h"
#include "core/Send.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Texture2D.h"

namespace kovrane {

Stage::Stage() : scene_(engine::Scene::create()), rootLayer_(engine::Layer::create()) {
    scene_->addChild(rootLayer_.get());
}

void Stage::run() {
    engine::Director::getInstance()->runWithScene(static_cast<engine::Scene*>(scene_.get()));
}

void Stage::tearDown() {
    if (const Stage* stage = existingInstance()) {
        stage->rootLayer_->removeAllChildren();
        stage->scene_->removeAllChildren();
    }
    engine::drainAutoreleasePool();
    resetSingletons();
}

void Stage::showLoadingScreen() {
    rootLayer_->addChild(ScreenHooks::get().prepareScreen(Screen::Loading));
    OverlayHooks::get().setFunctionButtonVisible(false);
}

void Stage::showLogin() {
    OverlayHooks::get().setFunctionButtonVisible(false);
    const Screen previous = screen_;
    if (previous == Screen::Login) return;
    switchTo(Screen::Login);
    if (previous == Screen::Loading) return;

    OverlayHooks::get().hideSpinner();
    if (!OSocket::getInstance()->isConnected()) ScreenHooks::get().setAutoLoginPending();
}

void Stage::addPersistentNodes() {
    if (std::exchange(hasPersistentNodes_, true)) return;
    scene_->addChild(RunnableUrlPhoto::getInstance());
    scene_->addChild(OSocket::getInstance());
    scene_->addChild(RSound::getInstance());
    ScreenHooks::get().addPersistentNodes(*scene_);
    registerKeyboardListener();
}

bool Stage::onBack() {
    if (ScreenHooks::get().closeCurrentPopup()) return true;
    switch (screen_) {
        case Screen::Hall: send(Command::Logout); break;
        case Screen::Room: send(Command::LeaveRoom); break;
        // A slip of the finger must not forfeit a game.
        case Screen::Board: break;
        case Screen::Loading:
        case Screen::Login: engine::Director::getInstance()->end(); return false;
    }
    return true;
}

void Stage::showPastLogin(Screen screen) {
    if (OState::getInstance()->taiNoXiuEnabled) OverlayHooks::get().setFunctionButtonVisible(true);
    switchTo(screen);
    OverlayHooks::get().hideSpinner();
}

void Stage::switchTo(Screen screen) {
    screen_ = screen;
    const RefPtr<engine::Node> incoming = ScreenHooks::get().prepareScreen(screen);
    // The incoming screen may be up already, as when one table follows another. Removing it would stop the
    // schedules and actions that it has just been given.
    const auto children = rootLayer_->getChildren();
    for (const auto& child : children) {
        if (child != incoming) rootLayer_->removeChild(child.get());
    }
    if (incoming && incoming->getParent() != rootLayer_.get()) rootLayer_->addChild(incoming.get());
    ScreenHooks::get().onScreenShown(screen);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void Stage::registerKeyboardListener() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [](engine::KeyCode key) {
        if (key != engine::KeyCode::Escape) return false;
        getInstance()->onBack();
        return true;
    };
    rootLayer_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, rootLayer_.get());
}

}  // namespace kovrane
