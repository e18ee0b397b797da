#pragma once

#include <deque>

#include "games/table/CardBytes.h"
#include "games/table/TableScene.h"
#include "model/OBoard.h"

namespace kovrane {

// A player at a card table: the hand, and everything at the seat that is the same in all games. Every seated
// player has a view, from before the first parseCards. A game's own widgets are the scene's, at `position()`.
class TablePlayer : public OPlayer {
public:
    using OPlayer::OPlayer;

    template <class Scene = TableScene>
    Scene& scene() const {
        return static_cast<Scene&>(*board().getLayer());
    }
    // Gives the player the view at that position.
    void place(int position);
    int position() const { return position_; }
    const SeatView& view() const { return scene().seats()[position_]; }
    PlayerCac& panel() const { return *view().panel; }
    template <class Result = ResultEffect>
    Result& result() const {
        return static_cast<Result&>(*view().result);
    }

    // Overrides of these four must call them.
    void resetHand() override;
    void clearSeat() override;
    void stop() override;
    void setMoney(int amount) override;

    void showInfo() override;
    // Decodes and shows the final hand of a player who was in the game, if the server sent one.
    void showFinalCards() override;
    void showEmotion(int emotion) override;
    // Both use the seat's bubble; a chat line is shortened first.
    void showChat(const std::string& text) override;
    void showMessage(const std::string& text);

    // The ring around the panel, for a whole turn or for what the table's countdown has left of it.
    void startTurnCountdown(Callback<> onEnd = {});
    void resumeTurnCountdown();
    void stopTurnCountdown();

    // Where the bottom-left corner of the hand's card number `index`, from 0, lands when it is dealt.
    virtual Vec2 dealTargetPosition(int index) const = 0;
    // Moves the first pending card into the hand.
    void takeDealtCard();

    // Where chips leave and reach this seat.
    Vec2 getSeatPosition() const;
    // Sends the chips off one by one, after any that still wait, and calls back when the last one has
    // started, or at once when there are none. A later flight's callback replaces an earlier one's.
    void flyChips(std::vector<TripPosition> chips, Callback<> onMoved);
    // The sign of the amount plays no part.
    void flyChips(int amount, Vec2 from, Vec2 to, Callback<> onMoved);
    void playMoneyTransfer(const TablePlayer& target, int amount);
    // After the delay, flies the player's loss to the winner and slides the result's amount in.
    void payWinner(int winnerId, float delaySeconds);
    // Sends all waiting chips off at once.
    void flushChips();

    CardBytes hand;
    // The cards of the hand that the deal has not delivered yet.
    CardBytes pendingCards;

protected:
    // The card is already the last one of `hand`.
    virtual void showDealtCard(CardByte card) = 0;
    // The end of playMoneyTransfer. It slides the result's amount in.
    virtual void onChipsMoved();

private:
    void moveNextChip();

    int position_ = 0;
    std::deque<TripPosition> moveQueue_;
    Callback<> onChipsMoved_;
};

}  // namespace kovrane
