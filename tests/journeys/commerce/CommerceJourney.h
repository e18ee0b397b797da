#pragma once

#include "core/ComposeText.h"
#include "model/OPlayerInfo.h"
#include "standin/services/Accounts.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {

using standin::Writer;

// A visit to the popups that move the user's money.
class CommerceJourney : public Journey {
protected:
    static OPlayerInfo& user() { return *OPlayerInfo::getInstance(); }

    // Logs in, and waits for the popup to slide in.
    void openFromHall(PathId button) {
        logIn();
        tap(button);
        wait(1);
    }

    // Reads the frontmost message box and answers it with OK.
    std::string takeMessage() {
        const std::string text = message();
        if (!text.empty()) confirmMessage();
        return text;
    }

    // Fills the box in and sends the form with Return in it, as a player at the keyboard does.
    void fillInAndReturn(Vec2 place, std::string_view text) {
        fillIn(place, text);
        click(place);
        pressKey(engine::Key::Return);
    }
    void fillInAndReturn(TextId placeholder, std::string_view text) {
        fillInAndReturn(boxOf(placeholder).center(), text);
    }

    std::string tapAndRead(const Sight& sight) {
        tap(sight);
        return takeMessage();
    }
};

}  // namespace kovrane
