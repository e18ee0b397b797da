#include "protocol/LobbyHandlers.h"

#include <array>

#include "core/Dispatcher.h"
#include "protocol/Ongvit.h"
#include "ui/CurrentPopup.h"

namespace kovrane {
namespace {

struct Route {
    Command command;
    void (Ongvit::*handler)(DantaInChim&);
};

constexpr Route kRoutes[]{
    {Command::GameList, &Ongvit::onGameList},
    {Command::EventList, &Ongvit::onEventList},
    {Command::ChatPresetList, &Ongvit::onChatPresetList},
    {Command::LevelPaymentTable, &Ongvit::onLevelPaymentTable},
    {Command::BankTypeList, &Ongvit::onBankTypeList},
    {Command::BankList, &Ongvit::onBankList},
    {Command::ShopTypeList, &Ongvit::onShopTypeList},
    {Command::ShopItemList, &Ongvit::onShopItemList},
    {Command::PaymentOptions, &Ongvit::onPaymentOptions},
    {Command::DailyBonus, &Ongvit::onDailyBonus},
    {Command::FriendList, &Ongvit::onFriendList},
    {Command::PlayerSearchResult, &Ongvit::onPlayerSearchResult},
    {Command::Ranking, &Ongvit::onRanking},
    {Command::NotificationList, &Ongvit::onNotificationList},
    {Command::PlayerDetail, &Ongvit::onPlayerDetail},
    {Command::PlayersToInvite, &Ongvit::onPlayersToInvite},
    {Command::MessageLine, &Ongvit::onMessageLine},
    {Command::MessageLines, &Ongvit::onMessageLines},
    {Command::NoticeLine, &Ongvit::onNoticeLine},
    {Command::NoticeLines, &Ongvit::onNoticeLines},
    {Command::ServerMessage, &Ongvit::onServerMessage},
    {Command::ShopResult, &Ongvit::onShopResult},
    {Command::MoneyUpdate, &Ongvit::onMoneyUpdate},
    {Command::Message4326, &Ongvit::onMessage4326},
    {Command::Invitation, &Ongvit::onInvitation},
    {Command::InvitationDetail, &Ongvit::onInvitationDetail},
    {Command::FriendRequestReceived, &Ongvit::onFriendRequestReceived},
    {Command::FriendActionResult, &Ongvit::onFriendActionResult},
    {Command::PrivateChatRecord, &Ongvit::onPrivateChatRecord},
    {Command::NotificationUpdate, &Ongvit::onNotificationUpdate},
    {Command::SmsPaymentInfo, &Ongvit::onSmsPaymentInfo},
};

// Messages that hold nothing which the client shows.
constexpr std::array kIgnored{
    Command::RealPlayerList,        Command::LevelExperienceTable, Command::LevelGuildTable,
    Command::UserItemList,          Command::Message4378,          Command::FriendReply4242,
    Command::NotificationReply4353,
};

struct IdRange {
    std::int16_t first;
    std::int16_t last;
};

// The replies of features that the client does not offer, guilds among them.
constexpr IdRange kIgnoredRanges[]{{4186, 4187}, {4208, 4214}, {4216, 4225}, {4227, 4229}, {4288, 4307}};

// Lets a popup's close button walk Ongvit's history.
class LobbyHistory : public PopupHistory {
public:
    bool goBack() override { return Ongvit::getInstance()->goBack(); }
    void clearHistory() override { Ongvit::getInstance()->clearHistory(); }
};

}  // namespace

void registerLobbyHandlers() {
    PopupHistory::install<LobbyHistory>();

    Dispatcher& dispatcher = *Dispatcher::getInstance();
    for (const Route& route : kRoutes) dispatcher.on(route.command, route.handler);
    const auto ignore = [](DantaInChim&) {};
    for (const Command command : kIgnored) dispatcher.on(command, ignore);
    for (const IdRange& range : kIgnoredRanges) {
        for (std::int16_t id = range.first; id <= range.last; ++id) dispatcher.on(Command{id}, ignore);
    }
}

}  // namespace kovrane
