#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/records/Notifications.h"

// What the user can do with a notification, which follows from its kind and its values.
namespace kovrane {

enum class NotificationAction { Dismiss, ShowDetails, ShowSender, Answer, AnswerWithValue };

struct NotificationButton {
    NotificationAction action;
    // The bottom-left corner in the row.
    float x;
    float y = 5;
};

std::vector<NotificationButton> notificationButtons(const ONotification& notification);

// The user id of the player whom it names, or 0.
int senderOf(const ONotification& notification);

// The message behind the details button, which may quote the user's balances. None if values are missing.
std::optional<std::string> detailsOf(const ONotification& notification, int money, int secondMoney);

// What goes back to the server with `AnswerWithValue`.
int answerValueOf(const ONotification& notification);
// Clears the value which says that the server awaits this answer, so that it is offered only once.
void markAnswered(ONotification& notification, NotificationAction answer);

}  // namespace kovrane
