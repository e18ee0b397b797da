#pragma once

#include <string>

#include "core/TextId.h"
#include "engine/Layer.h"
#include "ui/CountBadge.h"

namespace engine {
class Sprite;
}

namespace kovrane {

// The base of the screens that show the logged-in user. A screen makes only the badges and the avatar that it
// shows; the base keeps those up to date, and offers the shortcuts that buttons on any screen call.
class CommonLayer : public engine::Layer {
public:
    static constexpr PathId kTableAvatarPrefix{280};

    CommonLayer();

    void onEnter() override;
    void update(float delta) override;

    // Badge A counts the unread chat lines, badge B the unread notifications.
    CountBadge* createBadgeA(const CountBadge::Look& look);
    CountBadge* createBadgeB(const CountBadge::Look& look);
    void setBadgeA(int count);
    void setBadgeB(int count);
    void refreshBadgeA();
    void refreshBadgeB();

    // From then on the picture follows the user's avatar number.
    void createAvatar(const ImageFile& image, Vec2 position, Vec2 anchor);
    void setAvatar(const std::string& prefix, int number);

    // A user who is in a game is asked first, and then goes when that game ends. Anyone else goes at once.
    virtual void confirmStandUp();
    void standUp();
    void confirmLeaveBoard();
    void leaveBoard();
    // The staff's command for the current table.
    void sendBoardCommand();

    virtual void showProfile();
    void showPayment();

private:
    // Runs the action, after a question if the user is in a game.
    void confirmIfPlaying(TextId question, Callback<> action);

    RefPtr<CountBadge> badgeA_;
    RefPtr<CountBadge> badgeB_;
    RefPtr<engine::Sprite> avatar_;
    int avatarNumber_ = 0;
};

}  // namespace kovrane
