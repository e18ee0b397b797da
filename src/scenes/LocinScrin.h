#pragma once

#include "core/Singleton.h"
#include "core/Types.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace kovrane {

class Locin;
class Register;

// The login screen: an animated picture beside the login or the registration form. In mini-game mode it holds
// nothing but the offline game.
class LocinScrin : public engine::Layer, public Singleton<LocinScrin> {
public:
    LocinScrin();

    void showLocin();
    void showRegister();
    // Puts the remembered account into the login form.
    void reloadLocin();

    // Logs in with the remembered account, once for each time that this was asked for. Without a connection
    // the request stays pending.
    void autoLogin();
    void setAutoLoginPending() { autoLoginPending_ = true; }
    void cancelAutoLogin() { autoLoginPending_ = false; }

    void onEnter() override;

private:
    void buildBackground();
    void buildContent();
    void animate(float);
    void awaitPassword(float);

    RefPtr<Locin> locinView_;
    RefPtr<Register> registerView_;
    RefPtr<engine::Sprite> animSprite_;
    int frameNumber_ = 1;
    bool autoLoginPending_ = true;
};

}  // namespace kovrane
