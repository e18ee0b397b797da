#include "standin/services/News.h"

#include <algorithm>

#include "standin/services/Accounts.h"
#include "standin/services/Paging.h"

namespace standin {

namespace {

constexpr CommandId kAnswerOrder = 230;
constexpr CommandId kGetNotifications = 256;
constexpr CommandId kDismiss = 257;
constexpr CommandId kMarkRead = 258;
constexpr CommandId kEventList = 4103;
constexpr CommandId kOrderAnswered = 4326;
constexpr CommandId kNotificationList = 4352;
constexpr CommandId kDismissed = 4353;
constexpr CommandId kMessageLines = 4417;

// At least one for each set of buttons, and enough for a second page.
std::vector<News::Notification> sampleNotifications() {
    return {
        {901, 2, "Maintenance on Sunday;The tables close for half an hour on Sunday at 04:00.",
         "Today 09:12"},
        {902, 50, "0;Headphones;0;0;0;2;1", "Today 08:40"},
        {903, 21, "120;Nora", "Yesterday 21:05"},
        {904, 1, "50000", "Yesterday 18:30", true},
        {905, 50, "2;Coupon;4821 7730 1954;SN-20418;0;1;0;0", "Yesterday 12:02", true},
        {906, 22, "1;102;Clara", "Monday 20:47", true},
        {907, 33, "2", "Monday 00:00", true},
        {908, 50, "3;Gem pouch;0;0;200;0;Thank you! ", "Sunday 16:21", true},
        {909, 52, "0;0;Card case", "Saturday 10:15", true},
        {910, 40, "Oscar;5.000 $", "Friday 22:58", true},
        {911, 12, "104;Linh", "Friday 19:34", true},
        {912, 2, "Welcome aboard;Pick a game in the hall and take a seat.", "Friday 19:00", true},
    };
}

Bytes notificationRecord(const News::Notification& notification) {
    Writer out;
    out.number(notification.id).number(0).int32(notification.kind).string(notification.data);
    return out.int32(0).int32(0).byte(notification.isRead).string(notification.when);
}

}  // namespace

News::News(Server& server)
    : notifications(sampleNotifications()),
      events{{"Weekend tournament: double prizes", "https://example.org/tournament", 1},
             {"Bring a friend, share a bonus", "https://example.org/friends", 1},
             {"Happy hour every evening at eight", "https://example.org/happy-hour"},
             {"How the rankings are counted", "https://example.org/rankings"}},
      lines{"Good luck, everyone!", "Double prizes all weekend", "Staff will never ask for your secrets"},
      server_(server) {
    server.on(kGetNotifications, [this](Reader& payload) { pushNotifications(payload.int32(), false); });
    server.on(kAnswerOrder, [this](Reader& payload) { onOrderAnswer(payload); });
    server.on(kDismiss, [this](Reader& payload) {
        std::erase_if(notifications, [id = payload.number()](const auto& each) { return each.id == id; });
        server_.push(kDismissed);
    });
    server.on(kMarkRead, [this](Reader& payload) {
        const auto found = std::ranges::find(notifications, payload.number(), &Notification::id);
        if (found != notifications.end()) found->isRead = true;
    });
}

void News::onLoggedIn() {
    Writer eventList;
    eventList.int32(std::ssize(events));
    for (const Event& event : events)
        eventList.int32(0).number(0).string(event.title).string(event.link).byte(event.kind);
    server_.push(kEventList, eventList);

    Writer lineList;
    lineList.int32(std::ssize(lines));
    for (const std::string& line : lines) lineList.string(line);
    server_.push(kMessageLines, lineList);

    pushNotifications(0, true);
}

void News::pushNotifications(int page, bool forBadgeOnly) {
    Writer out;
    out.byte(forBadgeOnly).int32(std::ranges::count(notifications, false, &Notification::isRead));
    server_.push(kNotificationList, out.raw(pageOf(notifications, page, notificationRecord)));
}

// An order says with its last value of 1 that it awaits an answer. No money moves.
void News::onOrderAnswer(Reader& payload) {
    constexpr int kWithValue = 1;
    if (payload.byte() == kWithValue) payload.int32();
    const auto found = std::ranges::find(notifications, payload.int32(), &Notification::id);
    if (found == notifications.end()) return;
    if (const std::size_t flag = found->data.rfind(";1"); flag != std::string::npos)
        found->data[flag + 1] = '0';

    const Player& user = server_.get<Accounts>().user();
    server_.push(kOrderAnswered, Writer().byte(0).int32(user.secondMoney).int32(user.money));
}

}  // namespace standin
