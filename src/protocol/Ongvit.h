#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "model/records/ChatLines.h"
#include "model/records/Invitations.h"
#include "model/records/Lobby.h"
#include "model/records/Notifications.h"
#include "model/records/Payments.h"
#include "model/records/Rewards.h"
#include "model/records/Shop.h"
#include "protocol/OHistory.h"

namespace kovrane {

// The lobby's side of the protocol: its requests, the answers to them, the lists that they carry and the
// history of the popups that they opened. A message may replace any list, so a row keeps a copy of its
// record.
class Ongvit : public Singleton<Ongvit> {
public:
    // Forgets what belonged to the user who logged out.
    void clearData();
    void connect();
    // Replaces a lost connection and has the user logged in again.
    void reconnect();

    const GameListEntry* findGame(GameType gameType) const;
    const OShopType* findShopType(int typeId) const;

    void showChatWindow();
    void showPrivateChat(OPrivateChat conversation);
    // What the payment and shop buttons do: show the popup, or ask for the lists that it still lacks.
    void openPayment();
    void openShop();

    // Answers true, and adds nothing, when the entry repeats the newest: the answer to a step back.
    bool addHistoryIfNew(const OHistory& entry);
    // Asks for the popup before the current one. False when there is none.
    bool goBack();
    // The back key's first step. False when no popup is shown.
    bool closeCurrentPopup();
    void clearHistory();

    void getFriendList(int userId, const std::string& userName, int page);
    void searchPlayer(const std::string& name, int page);
    void sendFriendRequest(int onlineState, int userId, const std::string& userName);
    void answerFriendRequest(bool accept, int userId, const std::string& userName);
    // Ends a friendship.
    void sendFriendRequest146(int userId);
    void getPlayerDetail(int userId);
    void getRanking(int kind, GameType gameType, int page);
    // What the seat menus and the tables' invite button send.
    void sendRequest241(int userId);
    void sendRequest279(int userId, const std::string& userName);
    void sendRequest82();
    void getNotifications(int page);
    // Dismisses a notification.
    void sendRequest257(double notificationId);
    // Reports a notification as read.
    void sendRequest258(double notificationId);
    // The two answers to a notification about an order.
    void sendRequest230WithValue(int value, int notificationId);
    void sendRequest230(int notificationId);
    void getDailyBonusList();
    void claimDailyBonus();
    void getPaymentOptions();
    void sendCardPaymentDetails(int optionId, const std::string& firstCode, const std::string& secondCode,
                                int amount);
    void sendSmsPayment(int telco, int amount);
    void getShopTypes();
    void getShopItems(int typeId);
    void buyItem(int kind, int itemId, const std::string& name, int count);
    void buyItemWithText(int kind, int itemId, const std::string& name, int count, const std::string& text);

    // Messages that carry a list. One that is cut short changes nothing.
    void onGameList(DantaInChim& message);
    void onEventList(DantaInChim& message);
    void onChatPresetList(DantaInChim& message);
    void onLevelPaymentTable(DantaInChim& message);
    void onBankTypeList(DantaInChim& message);
    void onBankList(DantaInChim& message);
    void onShopTypeList(DantaInChim& message);
    void onShopItemList(DantaInChim& message);
    void onPaymentOptions(DantaInChim& message);
    void onDailyBonus(DantaInChim& message);
    void onFriendList(DantaInChim& message);
    void onPlayerSearchResult(DantaInChim& message);
    void onRanking(DantaInChim& message);
    void onNotificationList(DantaInChim& message);
    void onPlayerDetail(DantaInChim& message);
    void onPlayersToInvite(DantaInChim& message);
    void onMessageLine(DantaInChim& message);
    void onMessageLines(DantaInChim& message);
    void onNoticeLine(DantaInChim& message);
    void onNoticeLines(DantaInChim& message);

    // Results and news.
    void onServerMessage(DantaInChim& message);
    void onShopResult(DantaInChim& message);
    void onMoneyUpdate(DantaInChim& message);
    void onMessage4326(DantaInChim& message);
    void onInvitation(DantaInChim& message);
    void onInvitationDetail(DantaInChim& message);
    void onFriendRequestReceived(DantaInChim& message);
    void onFriendActionResult(DantaInChim& message);
    void onPrivateChatRecord(DantaInChim& message);
    void onNotificationUpdate(DantaInChim& message);
    void onSmsPaymentInfo(DantaInChim& message);

    std::vector<GameListEntry> gameList;
    // Holds one invitation at most; others are dropped until the popup has taken it.
    std::deque<OPlayerInvite> invitationQueue;
    std::vector<OHistory> history;
    std::vector<OShopType> shopTypes;
    std::vector<OPayment> payments;
    std::vector<OPaymentPromotion> paymentPromotions;
    std::vector<OChatDefault> chatPresets;
    std::vector<OBankType> bankTypes;
    std::vector<OBank> banks;
    std::vector<OEvent> events;
    std::vector<ODailyBonus> dailyBonuses;
    // The lines of the hall's running notice.
    std::vector<std::string> messageLines;
    // The lines of the dice popup.
    std::vector<std::string> noticeLines;
    std::vector<OLevelPayment> levelPaymentTable;
};

}  // namespace kovrane
