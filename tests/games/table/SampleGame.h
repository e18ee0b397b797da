#pragma once

#include <array>

#include "core/CardImages.h"
#include "games/table/TableBoard.h"
#include "ui/SpriteBuilders.h"

// The least that a game must write: hands are dealt, turns pass, and the losers pay the winner.
namespace kovrane::sample {

inline constexpr std::array<SeatLayout, 4> kSeats{{{{48, 35}}, {{707, 292}}, {{357, 389}}, {{24, 292}}}};
inline constexpr std::array<Vec2, 4> kRows{{{154, 1}, {600, 296}, {250, 405}, {97, 296}}};
inline constexpr TableLayout kLayout{.tableImage = PathId{623}, .seats = kSeats};
inline constexpr int kTurn = 1;

struct Row : engine::Node {
    explicit Row(const SeatView& seat) { setPosition(kRows[seat.position]); }

    static Vec2 slot(int index) { return {16 * index, 0}; }
    void addCard(CardByte card) {
        Utils::createSprite(this, getCardImagePath(card), slot(getChildrenCount()), anchor::kBottomLeft);
    }
};

struct Scene : TableScene {
    explicit Scene(OBoard& board) : TableScene(board, kLayout) {
        addSeatPanels();
        rows = addPerSeat<Row>();
        addControl<ReadyBar>(board);
        addOwnerMark();
        addResults();
        addSeatButtons();
    }

    void clearGameView() override {
        for (Row* row : rows) row->removeAllChildren();
    }

    engine::Vector<Row> rows;
};

struct Player : TablePlayer {
    using TablePlayer::TablePlayer;

    Row& row() const { return *scene<Scene>().rows[position()]; }

    void parseCards() override {
        resetHand();
        DantaInChim data(cardData);
        hand = readCards(data);
    }
    void showCards() override {
        row().removeAllChildren();
        for (const CardByte card : hand) row().addCard(card);
    }
    void clearSeat() override {
        TablePlayer::clearSeat();
        row().removeAllChildren();
    }
    Vec2 dealTargetPosition(int index) const override { return row().getPosition() + Row::slot(index); }
    void showDealtCard(CardByte card) override { row().addCard(card); }
};

struct Board : TableBoard {
    TablePlayer* createPlayer() override { return make<Player>(*this); }

    void finishDeal() override {
        ++finishedDeals;
        passTurnTo(currentUserId);
    }

    void onAction(GameAction& action) override {
        const int next = action.body.readInt();
        if (action.subCommand != kTurn || action.body.ranShort()) return;
        dealer().complete();
        passTurnTo(next);
    }

    void showResult(DantaInChim&) override {
        const TablePlayer* winner = findWinner();
        if (!winner) return;
        for (TablePlayer* player : seated()) {
            const bool won = player == winner;
            ResultEffect& result = player->result();
            result.setVisible(true);
            result.setTitleImage(won ? PathId::WinResult : PathId::LoseResult, player->view().box().center());
            result.showTitle();
            if (won) result.showWinnerBanner();
            result.playEffect(won ? ResultEffect::Outcome::Win : ResultEffect::Outcome::Loss);
            result.setAmount(player->moneyChange);
            player->setMoney(player->money);
            player->payWinner(winner->userId, 1);
        }
    }

    int finishedDeals = 0;
};

}  // namespace kovrane::sample
