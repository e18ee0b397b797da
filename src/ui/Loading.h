#pragma once

#include "core/Singleton.h"
#include "core/Types.h"
#include "engine/Sprite.h"

namespace kovrane {

// The one spinner, on a faint backdrop that swallows every touch and key. It lies over its parent's content
// but under popups. A wait that runs out while the connection is down ends in a message box. A click
// dismisses a cancelable spinner.
class Loading : public engine::Ref, public Singleton<Loading> {
public:
    Loading();

    // These two last one second. A null parent shows nothing.
    static void showOnScene(bool cancelable = false);
    static void show(engine::Node* parent, Size size, bool cancelable = false);
    static void showFor(int seconds, engine::Node* parent, Size size, bool cancelable = false);
    // Lasts until the connection is up, which it checks every four seconds.
    static void showReconnecting();
    static void hide();
    static bool isShown();

private:
    class LoadingBackground;
    struct Turn {
        float seconds;
        float degrees;
        void (Loading::*onEnd)();
    };

    void present(engine::Node* parent, Size size, bool cancelable, const Turn& turn);
    void spin(const Turn& turn);
    void onShowFinished();
    void onReconnectStep();

    static const Turn kReconnectTurn;

    RefPtr<LoadingBackground> backdrop_;
    RefPtr<engine::Sprite> spinner_;
};

}  // namespace kovrane
