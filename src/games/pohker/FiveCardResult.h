#pragma once

#include <span>

#include "games/betting/BettingScene.h"
#include "games/table/ResultEffect.h"

namespace kovrane {

// The end of a hand at one seat: a picture that names the hand and, for a winner, a title and the amount. It
// is first prepared, then revealed step by step when the player is paid, and then it clears itself.
class FiveCardResult : public ResultEffect {
public:
    struct Hand {
        // Only the kinds 1 to 9 have a picture.
        int kind = 0;
        int place = 0;
        int moneyChange = 0;
    };

    virtual void showResult(const Hand& hand);
    virtual void reveal() = 0;
    void hide() override;

protected:
    struct Layout {
        Vec2 title;
        Vec2 kind;
        Vec2 kindAnchor;
    };

    FiveCardResult(const SeatView& seat, const Layout& layout) : ResultEffect(seat), layout_(layout) {}

    void slideInKind();
    void removeKind();
    // The title comes after the delay, and the amount a step later.
    void revealWinnings(float delaySeconds);

private:
    Layout layout_;
    RefPtr<engine::Sprite> kindSprite_;
};

// Names the hand in the middle of the table, and only when its player is paid.
class PohkerResult : public FiveCardResult {
public:
    explicit PohkerResult(const SeatView& seat);

    void reveal() override;
};

// Names the hand above its cards at once, until the payout begins.
class XiBirdtoResult : public FiveCardResult {
public:
    XiBirdtoResult(const SeatView& seat, std::span<const RowPlace> rows);

    void showResult(const Hand& hand) override;
    void reveal() override { revealWinnings(0); }
    void hideKindSprite() { removeKind(); }

private:
    static Layout layoutOf(const SeatView& seat, const RowPlace& row);
};

}  // namespace kovrane
