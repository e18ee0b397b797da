#pragma once

#include <vector>

#include "games/table/CardBytes.h"
#include "games/table/ReadyBar.h"
#include "games/table/ResultEffect.h"
#include "games/table/SeatView.h"
#include "games/table/TableLayout.h"
#include "scenes/CommonLayer.h"
#include "ui/CardAnimations.h"

namespace kovrane {

class OBoard;
class SeatButtons;
class SeatMenu;
class TableTitles;

// What the tables of all games show and do. The constructor builds the cloth, the titles and the corner
// buttons; a game's constructor then calls each of the `add…` steps once, between its own widgets and in the
// order in which it wants them drawn.
class TableScene : public CommonLayer {
public:
    static constexpr float kFlightMs = 300;

    void onExit() override;
    // Sends a typed line to the table's chat.
    void onText(int tag, const std::string& text) override;
    void confirmStandUp() override;

    const std::vector<SeatView>& seats() const { return seats_; }
    int viewCount() const { return static_cast<int>(seats_.size()); }
    template <class Bar = ReadyBar>
    Bar& control() const {
        return static_cast<Bar&>(*control_);
    }

    // Empties the seats as well as the round.
    void resetTableView();
    // Takes away what the last game left: the results, the ready button and what clearGameView clears.
    void clearRoundView();
    void refreshSeatButtons();
    void refreshTitles();
    void updateOwnerMark();

    void hideSeatMenu();
    // Only if the open seat menu is about this user.
    void closeSeatMenu(int userId);
    void hideTableMenu();

    // Flies one card over everything else. The callback must carry values, not a player who may leave.
    CardDeal* flyCard(const ImageFile& image, const CardDeal::Pose& from, const CardDeal::Pose& to,
                      Callback<CardDeal*> onLanded, float durationMs = kFlightMs);
    // From the deck to a point of a view's hand.
    CardDeal* dealCard(const SeatView& seat, CardByte card, Vec2 target, Callback<CardDeal*> onLanded);

protected:
    TableScene(OBoard& board, const TableLayout& layout);

    // Empties the game's own widgets: hands, played cards, bets.
    virtual void clearGameView() = 0;

    void addSeatPanels();
    void addOwnerMark();
    void addSeatButtons();
    template <class Bar, class... Args>
    Bar* addControl(Args&&... args) {
        Bar* bar = add<Bar>(std::forward<Args>(args)...);
        control_ = bar;
        return bar;
    }
    // Adds `Widget(seatView, args…)` for every view and answers them by position.
    template <class Widget, class... Args>
    engine::Vector<Widget> addPerSeat(const Args&... args) {
        engine::Vector<Widget> widgets;
        for (const SeatView& seat : seats_) widgets.push_back(add<Widget>(seat, args...));
        return widgets;
    }
    template <class Result = ResultEffect, class... Args>
    void addResults(const Args&... args) {
        for (SeatView& seat : seats_) seat.result = add<Result>(seat, args...);
    }

    // Puts a mark on the edge of the user's panel that faces the middle of the table, or on the opposite
    // edge, and hides it when that user does not sit.
    enum class Edge { Inner, Outer };
    void placeMark(engine::Node& mark, int userId, Edge edge) const;

private:
    SeatView makeSeatView(int position);
    void addCornerButtons();
    void onLeaveClicked();
    void onTableMenuClicked();
    void onSeatPanelClicked(const SeatView& seat);
    void onSeatButtonClicked(int seat);
    void onRequest82Clicked();
    void onQuickChatClicked();
    void onPaymentClicked() { showPayment(); }

    RefPtr<OBoard> board_;
    TableLayout layout_;
    std::vector<SeatView> seats_;
    RefPtr<TableTitles> titles_;
    RefPtr<engine::Node> ownerMark_;
    RefPtr<SeatButtons> seatButtons_;
    RefPtr<ReadyBar> control_;
    RefPtr<SeatMenu> seatMenu_;
    RefPtr<engine::Node> tableMenu_;
};

}  // namespace kovrane
