#include "popups/notifications/NotificationActions.h"

#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using enum NotificationAction;
using NotificationActions = CoreTest;

std::vector<NotificationAction> actionsOf(const ONotification& notification) {
    std::vector<NotificationAction> actions;
    for (const NotificationButton& button : notificationButtons(notification))
        actions.push_back(button.action);
    return actions;
}

TEST_F(NotificationActions, ButtonsFollowFromTheKindAndTheValues) {
    const struct {
        int kind;
        std::string data;
        std::vector<NotificationAction> actions;
    } cases[] = {
        {1, "", {Dismiss}},
        {52, "", {Dismiss}},
        {22, "", {Dismiss, ShowSender}},
        {33, "", {}},
        {50, "", {ShowDetails}},
        {50, "0;x;y;z;1;2;1", {ShowDetails, AnswerWithValue}},
        {50, "2;x;y;z;0;1;0;0", {ShowDetails, Answer}},
        {50, "2;x;y;z;0;1;0", {ShowDetails}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(actionsOf({.kind = each.kind, .data = each.data}), each.actions) << each.kind << each.data;
}

TEST_F(NotificationActions, AnOrdersDetailsNeedAllTheirValues) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"2;card;CODE;SERIAL", "Your card is ready. Serial: SERIAL, code: CODE."},
        {"2;card;CODE", std::nullopt},
        {"0;card", "Your order of card is on its way."},
        {"3;box;;;5;7;Hi! ", "Hi! You received 5 gems and 7 $. You now have 20 gems and 100 $."},
        {"3;box;;;5;0;Hi! ", "Hi! You received 5 gems and now have 20."},
        {"3;box;;;0;7", "You received box. Money: 7 $. 100 $ in all."},
        {"3;box;;;5;7", std::nullopt},
        {"3;box;;;0;0;Hi! ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [data, details] : cases)
        EXPECT_EQ(detailsOf({.kind = 50, .data = data}, 100, 20), details) << data;
}

TEST_F(NotificationActions, AnAnswerKeepsTheServersSeparator) {
    setText(TextId::Semicolon, "|");
    ONotification order{.kind = 50, .data = "0|a;b|y|z|1|2|1"};
    markAnswered(order, AnswerWithValue);
    EXPECT_EQ(order.data, "0|a;b|y|z|1|2|0");
}

}  // namespace
}  // namespace kovrane
