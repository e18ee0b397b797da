#pragma once

#include "core/Hooks.h"
#include "model/GameRegistry.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/OPlayerInfo.h"
#include "model/TableHandlers.h"
#include "tests/support/CoreTest.h"

namespace kovrane {

// A logged-in user who is about to enter a table of the games that the test adds to GameRegistry. The test
// plays the server, one message at a time.
class BoardTest : public CoreTest {
public:
    static constexpr int kMe = 7;
    static constexpr int kMyMoney = 5000;

    struct Sitter {
        int userId;
        int seat;
        PlayState state = PlayState::Waiting;
        engine::Data cardData;
        int money = kMyMoney;
    };

    // Its name is "user" and its id.
    static DataOutChim record(const Sitter& sitter) {
        return DataOutChim::of(Int32{sitter.userId}, Byte{0}, "user" + std::to_string(sitter.userId),
                               NumberText{3}, Byte{0}, "", Byte{0}, Byte{0}, Int32{0}, "", Byte{1}, Int32{0},
                               "", Int32{sitter.money}, Int32{0}, Int32{1}, Int32{0}, Int32{0}, Int32{0},
                               Byte{sitter.seat}, Byte{0}, Byte{sitter.state}, Int16{20}, Byte{0},
                               block(sitter.cardData));
    }
    static DataOutChim block(const engine::Data& bytes) {
        return DataOutChim::of(Int16{bytes.size()}, RawBytes{bytes});
    }

    // Describes `table` with these players at it.
    DataOutChim snapshot(const std::vector<Sitter>& sitters) const {
        DataOutChim out = DataOutChim::of(
            Byte{table.type}, "zone", Int16{table.zoneId}, table.roomName, Int16{table.roomId},
            table.boardName, Int32{table.boardId}, "", table.password, Int16{table.turnSeconds},
            Int16{table.countdown}, Byte{table.startFlag}, Byte{table.moneyKind}, Int32{table.stake},
            Int32{table.pot}, Byte{table.seatCount}, Int32{1}, "", Int16{0}, Byte{table.number},
            Byte{table.state}, Int32{table.ownerId}, Int32{table.currentUserId}, block(table.gameData),
            Byte{sitters.size()});
        for (const Sitter& sitter : sitters) out.write(record(sitter));
        return out;
    }

    void enter(const std::vector<Sitter>& sitters) const {
        receive(Command::BoardEntered, snapshot(sitters));
    }
    static void sit(const Sitter& sitter) {
        receive(Command::PlayerSatDown, Int32{board().ownerId}, record(sitter));
    }
    static void leaveSeat(int userId, int newOwnerId = 0) {
        receive(Command::PlayerLeftSeat, Int32{userId}, Int32{newOwnerId});
    }
    static void startGame(const GameSnapshot& start) { receive(Command::GameStart, encode(start)); }
    template <class... Fields>
    static void act(int userId, int subCommand, const Fields&... body) {
        receive(Command::GameActionUpdate, Int32{userId}, Byte{subCommand},
                block(DataOutChim::of(body...).getBytes()));
    }
    static void endGame(const GameResult& result) { receive(Command::GameEnd, encode(result)); }
    static void newRound(int currentUserId = 0) { receive(Command::NewRound, Int32{currentUserId}); }

    static DataOutChim encode(const GameSnapshot& start) {
        auto out =
            DataOutChim::of(Int32{start.currentUserId}, block(start.gameData), Byte{start.seats.size()});
        for (const auto& seat : start.seats) out.write(Int32{seat.userId}, block(seat.cardData));
        return out;
    }
    static DataOutChim encode(const GameResult& result) {
        auto out = DataOutChim::of(Byte{result.endKind}, block(result.gameData), Byte{result.seats.size()});
        for (const auto& seat : result.seats) {
            out.write(Int32{seat.userId}, Int32{seat.money}, Int32{seat.moneyChange}, Byte{seat.place},
                      block(seat.cardData));
        }
        return out;
    }

    template <class Board = OBoard>
    static Board& board() {
        return static_cast<Board&>(*OGame::getInstance()->getBoard());
    }

    // What the next snapshot says.
    BoardInfo table;

protected:
    explicit BoardTest(GameType game) {
        table.type = game;
        table.seatCount = 4;
        table.stake = 100;
        table.roomId = 13;
        table.number = 3;
        ScreenHooks::install<Screens>();
        registerTableHandlers();
        OPlayerInfo::getInstance()->userId = kMe;
        OPlayerInfo::getInstance()->money = kMyMoney;
    }

private:
    // The board screen is the game's scene alone, and every other screen is empty.
    struct Screens : ScreenHooks {
        engine::Node* prepareScreen(Screen screen) override {
            if (screen != Screen::Board) return engine::Node::create();
            engine::Node* scene = GameRegistry::getInstance()->createScene(board());
            board().setLayer(scene);
            return scene;
        }
    };
};

}  // namespace kovrane
