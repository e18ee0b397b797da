#pragma once

#include <vector>

#include "core/PathId.h"
#include "core/Types.h"
#include "engine/Layer.h"

namespace engine {
class LabelAtlas;
class Sprite;
}  // namespace engine

namespace kovrane {

struct SeatView;

// The parts from which a game composes the result at one seat: a title, the winner's banner, an animation and
// the amount won or lost. The title and the amount are first prepared and later revealed. The layer lies at
// the scene's origin, so all positions are the scene's, and it shows once a game makes it visible.
class ResultEffect : public engine::Layer {
public:
    enum class Outcome { Win, Loss };
    // Where the animation plays: on the panel, or as high as the winner's banner, a little above its middle.
    enum class EffectPlace { OnPanel, WithBanner };

    explicit ResultEffect(const SeatView& seat, EffectPlace effectPlace = EffectPlace::OnPanel);

    // Hides the layer, empties it and calls off whatever `after` still had to do.
    virtual void hide();

    // Centred on that point.
    void setTitleImage(PathId image, Vec2 position);
    void showTitle();
    void showWinnerBanner();
    // Plays once over the panel.
    void playEffect(Outcome outcome);

    // On the top edge of the panel, or anywhere else. Either way it is kept whole on the screen.
    void setAmount(int change);
    void setAmount(int change, Vec2 position, Vec2 anchor);
    // Shows it in its place without waiting for it to slide in.
    void showAmount();
    // Acts once for each amount.
    void slideInAmount(float seconds = 0.2f);

    void after(float seconds, Callback<> step);

    // What a player reads here, the title and the amount, while each is on show.
    std::vector<const engine::Node*> shownReadings() const;

protected:
    int position() const { return position_; }
    const Rect& panelBox() const { return panelBox_; }
    engine::LabelAtlas& amountLabel() const;

private:
    void removeTitle();
    void removeEffect();

    int position_;
    Rect panelBox_;
    EffectPlace effectPlace_;
    RefPtr<engine::Sprite> winnerBanner_;
    RefPtr<engine::Sprite> titleSprite_;
    RefPtr<engine::Sprite> effectSprite_;
    RefPtr<engine::LabelAtlas> amountLabel_;
    bool amountPending_ = false;
};

}  // namespace kovrane
