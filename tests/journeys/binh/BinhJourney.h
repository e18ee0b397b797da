#pragma once

#include "games/sam/binh/Binh.h"
#include "model/PlayerCac.h"
#include "tests/journeys/support/TableJourney.h"
#include "utils/Format.h"

namespace kovrane {

// The user sits on seat 1.
class BinhJourney : public TableJourney {
protected:
    enum SubCommand { kArranged = 3, kSeveralArranged, kSettlement = 6, kSpecialHands };
    static constexpr int kMe = 1;
    static constexpr PathId kSubmit{207};
    static constexpr PathId kTimerBox{297};
    static constexpr PathId kDoneMark{503};
    static constexpr int kFirstLabel = 506;
    static constexpr int kLastLabel = 521;

    static Bytes seatBytes(const Bytes& cards, bool handedIn = false) {
        return Writer().zeros(2).byte(handedIn).raw(counted(cards));
    }

    // A game of three, whose deal has just begun.
    void startWith(const Bytes& own) {
        arrangeTable(GameType::Binh, kMe, {2, 3}).settings.turnSeconds = 90;
        enterTable(table());
        for (auto& [number, taken] : table().seats()) {
            taken.data = seatBytes(number == kMe ? own : Bytes(own.size(), kHidden));
        }
        table().start(idAt(kMe));
        settle();
    }
    void dealWith(const Bytes& own) {
        startWith(own);
        waitForDeal(3 * kBinhCardCount);
    }

    // Each row covers the lower part of the one behind it.
    void tapPositions(std::initializer_list<int> positions) {
        const BinhCard& view = static_cast<Binh*>(board().getLayer())->handView(0);
        for (const int position : positions) {
            tapAt(view.getPosition() + view.restPosition(position) + Vec2{30, 80});
        }
    }

    static Bytes ownCards() {
        const std::vector<int> cards = shownCards(CardSet::Large);
        return {cards.begin(), cards.end()};
    }
    static std::size_t openCardCount() {
        return std::ranges::count_if(shownCards(CardSet::Small),
                                     [](int card) { return card != kFaceDownCard; });
    }
    // The pictures of the type labels on show, in ascending order.
    static std::vector<int> labels() {
        std::vector<int> ids;
        for (int id = kFirstLabel; id <= kLastLabel; ++id) ids.insert(ids.end(), count(PathId{id}), id);
        return ids;
    }
    bool panelShows(int seatNumber, int money) const {
        const Rect panel = worldBox(&panelAt(seatNumber));
        return std::ranges::any_of(Sight(Utils::formatMoney(money)).find(), [&](const engine::Shown& label) {
            return label.box.center().distance(panel.center()) < panel.size.width * 1.5f;
        });
    }
};

}  // namespace kovrane
