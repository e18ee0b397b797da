#pragma once

namespace kovrane {

// Forgets the user, shows the login screen and discards what the user had open.
void logOut();

// Discards the table, the room, the chosen game, their screens and the popups, but leaves the user's record
// alone: for a login that has just replaced that record with another account's.
void leaveLobby();

}  // namespace kovrane
