#pragma once

#include "standin/services/Accounts.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {

// A journey through the popups whose lists the server sends page by page.
class SocialJourney : public Journey {
protected:
    using Bytes = standin::Bytes;
    using Writer = standin::Writer;

    static constexpr int kUserId = standin::Accounts::kFirstUserId;
    static constexpr PathId kPreviousPage{182};
    static constexpr PathId kNextPage{183};

    void waitForSlide() { wait(0.5f); }

    void scrollToEnd() {
        for (int i = 0; i < 4; ++i) dragTo({330, 90}, {330, 320});
        wait(1);
    }

    void turnPage(PathId arrow) {
        scrollToEnd();
        tap(arrow);
    }

    // Passes if the only request of this kind since the last call had this payload.
    void expectSent(Command command, const Bytes& payload) {
        EXPECT_THAT(server.payloads(command), testing::ElementsAre(payload));
        server.clearRequests();
    }
};

}  // namespace kovrane
