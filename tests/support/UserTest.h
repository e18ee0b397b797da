#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/OState.h"
#include "model/ChatView.h"
#include "model/GameRegistry.h"
#include "model/LobbyView.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/OPlayerInfo.h"
#include "model/Shell.h"
#include "model/TableHandlers.h"
#include "model/UserHandlers.h"
#include "model/hosts/CommerceHost.h"
#include "model/hosts/ProfileHost.h"
#include "model/hosts/SocialHost.h"
#include "model/hosts/TablePopupHost.h"
#include "protocol/LobbyHandlers.h"
#include "protocol/Ongvit.h"
#include "tests/support/CoreTest.h"
#include "ui/OPopup.h"

namespace kovrane {

// The user, the chat and the lobby protocol without screens or popups. What they ask of those is noted as a
// line of text, and every message text reads as its id in brackets, so that a test sees how a sentence was
// put together.
class UserTest : public CoreTest {
public:
    static constexpr int kOwnId = 7;

    template <class... Fields>
    static DataOutChim fields(const Fields&... values) {
        return DataOutChim::of(values...);
    }

    static DataOutChim zeros(int bytes) { return fields(RawBytes{engine::Data(bytes)}); }
    static DataOutChim gameStats() { return fields(Int32{30}, Int32{20}, Int32{10}, zeros(16 * 12)); }

    // A user with 1000 and 50 in the two balances and 300 in the safe.
    static DataOutChim loginRecord(int userId = kOwnId, const std::string& fullName = "Ann Lee") {
        return fields(Int32{3}, Byte{1}, "x", Int32{userId}, Byte{9}, Byte{1}, Int32{9}, "ann", "Lee", "Ann",
                      fullName, "5", Int32{9}, Byte{1}, "1990-2-1", Byte{9}, Byte{9}, "x", "555", "x", "x",
                      Int32{1}, "x", Byte{0}, Int32{9}, "x", Int32{1000}, Int32{50}, Int32{120}, Byte{0},
                      Int32{0xffff}, Int32{200}, gameStats(), zeros(3), Int32{2}, Int32{9}, Int32{9},
                      Int32{9}, zeros(2), Int32{4}, Int32{300});
    }

    static OPlayerInfo& user() { return *OPlayerInfo::getInstance(); }
    static Ongvit& lobby() { return *Ongvit::getInstance(); }
    static OState& state() { return *OState::getInstance(); }
    static std::pair<int, int> balances() { return {user().money, user().secondMoney}; }

    void logIn() {
        receive(Command::LoginSuccess, loginRecord());
        calls.clear();
    }

    // Opens table 77, number 4, of room 3 in zone 2, where the user has the only occupied seat.
    OPlayer& sitAtTable(int moneyKind = 0) {
        GameRegistry::getInstance()->add<OBoard, EmptyScene>(GameType::Tlmn);
        receive(Command::BoardEntered, Byte{GameType::Tlmn}, "", Int16{2}, "", Int16{3}, "", Int32{77}, "",
                "", zeros(5), Byte{moneyKind}, zeros(8), Byte{4}, zeros(8), Byte{4}, zeros(11), Byte{0});
        OBoard& board = *OGame::getInstance()->getBoard();
        auto* seated = make<SeatedPlayer>(board, calls);
        seated->userId = kOwnId;
        board.players.push_back(seated);
        return *seated;
    }

    // Closes the open message boxes and answers their texts, the oldest first.
    static std::vector<std::string> takeBoxes() {
        std::vector<std::string> messages;
        for (OPopup* box : visibleNodes<OPopup>()) {
            messages.push_back(box->getMessage());
            box->removeFromParent();
        }
        return messages;
    }

    // A message from the server and the one box that it leads to, or "" for none.
    struct BoxCase {
        Command command;
        DataOutChim payload;
        std::string box;
    };

    static void expectBoxes(const std::vector<BoxCase>& cases) {
        for (const BoxCase& entry : cases) {
            receive(entry.command, entry.payload);
            EXPECT_EQ(takeBoxes(), std::vector<std::string>(entry.box.empty() ? 0 : 1, entry.box))
                << testing::PrintToString(request(entry.command, entry.payload));
        }
    }

    // Delivers every beginning of the payload that lacks at least `missing` bytes.
    static void receiveCutShort(Command command, const DataOutChim& payload, int missing = 1) {
        for (int length = 0; length <= payload.getLength() - missing; ++length) {
            receive(command, RawBytes{std::span(payload.getBytes()).first(length)});
        }
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    bool isChatShown = false;

protected:
    UserTest() {
        constexpr int kFirstWord = 11, kLastWord = 830;
        for (int id = kFirstWord; id <= kLastWord; ++id) setText(TextId{id}, "[" + std::to_string(id) + "]");
        state().setMiniGameMode(false);
        registerUserHandlers();
        registerLobbyHandlers();
        registerTableHandlers();
        Shell::install<DiceSpy>(*this);
        LobbyView::install<ScreenSpy>(*this);
        ProfileHost::install<ProfileSpy>(*this);
        SocialHost::install<SocialSpy>(*this);
        CommerceHost::install<CommerceSpy>(*this);
        TablePopupHost::install<TableSpy>(*this);
        ChatView::install<ChatSpy>(*this);
    }

private:
    struct EmptyScene : engine::Node {
        explicit EmptyScene(OBoard&) {}
    };

    struct SeatedPlayer : OPlayer {
        SeatedPlayer(OBoard& board, std::vector<std::string>& calls) : OPlayer(board), calls(calls) {}
        void showChat(const std::string& text) override { calls.push_back("bubble " + text); }

        std::vector<std::string>& calls;
    };

    template <class Interface>
    struct Spy : Interface {
        explicit Spy(UserTest& test) : test(test) {}
        void note(const std::string& call) { test.calls.push_back(call); }

        UserTest& test;
    };

    static std::string describe(const std::vector<OFrioend>& players, int page, bool steppingBack) {
        std::string text = " page " + std::to_string(page);
        for (const OFrioend& player : players) text += " " + player.name + "=" + std::to_string(player.money);
        return steppingBack ? text + " back" : text;
    }

    struct DiceSpy : Spy<Shell> {
        using Spy::Spy;
        void showTaiNoXiu() override { note("dice"); }
    };

    struct ScreenSpy : Spy<LobbyView> {
        using Spy::Spy;
        void destroyScreens() override { note("destroy screens"); }
        void reloadSavedLogin() override { note("reload login"); }
    };

    struct ProfileSpy : Spy<ProfileHost> {
        using Spy::Spy;
        void openFullNamePrompt() override { note("name prompt"); }
        void showPlayerDetail(const PlayerProfile& player) override {
            note("profile " + player.fullName + "=" + std::to_string(player.money));
        }
        void onProfileResult() override { note("profile result"); }
    };

    struct SocialSpy : Spy<SocialHost> {
        using Spy::Spy;
        void showFriendList(const FriendPage& list, bool back) override {
            note("friends of " + list.userName + describe(list.players, list.page, back));
        }
        void showSearchResult(const SearchPage& list) override {
            note("search " + list.searchedName + describe(list.players, list.page, false));
        }
        void showRanking(const RankingPage& list, bool back) override {
            note("ranking" + describe(list.players, list.page, back));
        }
        void showNotifications(const Notifications&, int page, bool back) override {
            note("notifications" + describe({}, page, back));
        }
        void showFriendRequest(const FriendRequest& wish) override {
            note("friend request " + wish.name + "=" + std::to_string(wish.userId));
        }
    };

    struct CommerceSpy : Spy<CommerceHost> {
        using Spy::Spy;
        void showPayment() override { note("payment"); }
        void showShop(int typeId) override { note("shop " + std::to_string(typeId)); }
        void showDailyBonus() override { note("bonus"); }
        void openAnnouncement() override { note("announcement"); }
    };

    struct TableSpy : Spy<TablePopupHost> {
        using Spy::Spy;
        void showNextInvitation() override { note("invitation"); }
        void showPlayersToInvite(const std::vector<OPlayerInListToInvite>& players) override {
            note("invite " + players.front().name + "=" + std::to_string(players.front().money));
        }
    };

    struct ChatSpy : Spy<ChatView> {
        using Spy::Spy;
        void show() override { note("chat"); }
        bool isShown() const override { return test.isChatShown; }
        void addMessage(const OPlayerChat& line) override { note("line " + line.text); }
    };
};

}  // namespace kovrane
