#pragma once

#include <string>

#include "ui/ButtonBase.h"

namespace engine {
class Label;
class LabelAtlas;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace kovrane {

class OPlayer;

// The panel of a seat: the player's picture, level, name and money, the ring that runs down during a turn,
// and what flashes over it. It is placed by its bottom-left corner.
class PlayerCac : public ButtonBase {
public:
    static constexpr Size kSize{69, 69};

    explicit PlayerCac(ClickCallback onClick = {});

    // Shows the panel with this player on it.
    void setData(OPlayer* player);
    // Null while the seat is empty.
    OPlayer* getPlayer() const { return player_.get(); }
    // Empties the seat and hides the panel.
    void clear();

    // The money and the status share one line, so showing either hides the other.
    void updateMoney(int money);
    void showMoneyLabel();
    // Both stop the countdown. The first says "ready"; an empty text brings the money back.
    void showStatus();
    void showStatusText(const std::string& text);
    // The name plate with everything on it.
    void setStatusVisible(bool visible);

    // Shows the new money, and the change as a figure that bounces over the panel for a while.
    void showMoneyChange(int change, int money);
    // Emotions count from 1 to 20, and hide the picture for three seconds.
    void showEmotion(int emotion);

    void startCountdown(int totalSeconds, int secondsLeft, Callback<> onEnd = {});
    void stopCountdown();
    bool isCountingDown() const { return isScheduled(&PlayerCac::stepCountdown); }

private:
    void showPressed(bool pressed) override;
    void buildPicture();
    void buildRing();
    void buildPlate();
    void showPicture(double avatarId);
    void showPhoto(engine::Sprite* photo);
    void setPictureVisible(bool visible);
    void showLevel(int paymentScore);
    void setMoneyText(int money);
    void removeChange(float delta = 0);
    void removeEmotion(float delta = 0);
    void stepCountdown(float delta);
    void drawRing();

    WeakPtr<OPlayer> player_;

    RefPtr<engine::Sprite> background_;
    // The built-in picture, which also stands in for a photo until that has arrived.
    RefPtr<engine::Sprite> avatar_;
    RefPtr<engine::Node> photoClip_;
    bool hasPhoto_ = false;
    RefPtr<engine::Sprite> levelBadge_;
    RefPtr<engine::Sprite> namePlate_;
    RefPtr<engine::Label> nameLabel_;
    RefPtr<engine::Label> moneyLabel_;
    RefPtr<engine::Label> statusLabel_;
    RefPtr<engine::LabelAtlas> changeLabel_;
    RefPtr<engine::Sprite> emotion_;

    RefPtr<engine::ProgressTimer> ring_;
    RefPtr<engine::Sprite> ringDot_;
    float totalSeconds_ = 0;
    float secondsLeft_ = 0;
    Callback<> onCountdownEnd_;
};

}  // namespace kovrane
