#include "app/Screens.h"

#include "core/Hooks.h"
#include "core/Stage.h"
#include "model/OChat.h"
#include "model/Shell.h"
#include "popups/common/PopupFrame.h"
#include "popups/table/AutoAction.h"
#include "protocol/Ongvit.h"
#include "scenes/BoardScreen.h"
#include "scenes/ButtonFunctions.h"
#include "scenes/HallScreen.h"
#include "scenes/LoatingScin.h"
#include "scenes/LocinScrin.h"
#include "scenes/RoomScreen.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

class Screens : public ScreenHooks {
public:
    engine::Node* prepareScreen(Screen screen) override {
        // The scene of the last table is let go with the table, not kept in the lobby until the next one.
        if (screen != Screen::Board) {
            if (BoardScreen* boards = BoardScreen::existingInstance()) boards->clear();
        }
        switch (screen) {
            case Screen::Loading: return LoatingScin::create();
            case Screen::Login: return LocinScrin::getInstance();
            case Screen::Hall: HallScreen::getInstance()->refreshUserInfo(); return HallScreen::getInstance();
            case Screen::Room: RoomScreen::getInstance()->resetLayers(); return RoomScreen::getInstance();
            case Screen::Board:
                BoardScreen::getInstance()->createGameLayer();
                return BoardScreen::getInstance();
        }
        return nullptr;
    }

    void onScreenShown(Screen screen) override {
        OChat* chat = OChat::existingInstance();
        if (!chat) return;
        if (screen == Screen::Hall) chat->clearChannels2To6ForHall();
        if (screen == Screen::Room) chat->clearChannels2To6ForRoom();
        if (screen == Screen::Board) chat->clearChannels5To6();
    }

    void addPersistentNodes(engine::Node& scene) override {
        AutoAction::getInstance()->start(scene);
        scene.addChild(ButtonFunctions::getInstance());
    }
    bool closeCurrentPopup() override { return Ongvit::getInstance()->closeCurrentPopup(); }

    void setAutoLoginPending() override { LocinScrin::getInstance()->setAutoLoginPending(); }
    void autoLogin() override { LocinScrin::getInstance()->autoLogin(); }
};

class Overlays : public OverlayHooks {
public:
    void showReconnecting() override { Loading::showReconnecting(); }
    void hideSpinner() override { Loading::hide(); }
    void showMessage(const std::string& text) override { OPopup::create(text); }
    void setFunctionButtonVisible(bool visible) override {
        ButtonFunctions::getInstance()->setVisible(visible);
    }
};

class ScreenShell : public Shell {
public:
    void showTaiNoXiu() override { ButtonFunctions::getInstance()->showTaiNoXiu(); }

    void closeLastingPopups() override {
        // Closing a popup changes the list of children, so this walks a copy.
        const engine::Vector<engine::Node> children = Stage::getInstance()->getScene()->getChildren();
        for (engine::Node* child : children) {
            if (auto* popup = dynamic_cast<PopupFrame*>(child)) popup->closePopup();
        }
    }
};

}  // namespace

void installScreens() {
    ScreenHooks::install<Screens>();
    OverlayHooks::install<Overlays>();
    Shell::install<ScreenShell>();
}

}  // namespace kovrane
