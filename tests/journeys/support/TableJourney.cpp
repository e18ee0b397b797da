#include "tests/journeys/support/TableJourney.h"

#include <map>
#include <stdexcept>

#include "core/RPath0.h"
#include "core/RText.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "games/table/ResultEffect.h"
#include "model/ChatPopup.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/PlayerCac.h"
#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"
#include "ui/OMultiLineLabel.h"

namespace kovrane {
namespace {

constexpr float kSecondsPerCard = 0.08f;
constexpr float kLastFlightSeconds = 0.4f;
constexpr float kReconnectSeconds = 30;
// Lieng numbers its cards from 8.
constexpr int kHighestCard = 59;

template <class T>
T& existing(T* thing, const char* what) {
    if (!thing) throw std::runtime_error(std::string("There is no ") + what);
    return *thing;
}

// The part of a picture's box that is not all but transparent: a title's picture leaves room around it.
Rect opaqueBox(const engine::Sprite& sprite, const Rect& box) {
    constexpr int kFaint = 32;
    const engine::Image* image = engine::Image::createWithFile(sprite.getFileName());
    if (!image || image->getWidth() == 0 || image->getHeight() == 0) return box;
    int left = image->getWidth(), right = -1, top = image->getHeight(), bottom = -1;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            if (image->getPixel(x, y).a < kFaint) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const float scaleX = box.size.width / static_cast<float>(image->getWidth());
    const float scaleY = box.size.height / static_cast<float>(image->getHeight());
    return {{box.getMinX() + static_cast<float>(left) * scaleX,
             box.getMinY() + static_cast<float>(image->getHeight() - 1 - bottom) * scaleY},
            {static_cast<float>(right - left + 1) * scaleX, static_cast<float>(bottom - top + 1) * scaleY}};
}

}  // namespace

standin::Table& TableJourney::arrangeTable(GameType game, int userSeat,
                                           std::initializer_list<int> opponentSeats) {
    scripted_ = &scriptTable(game, userSeat);
    for (const int number : opponentSeats) scripted_->seat(number, standin::regular(number));
    return *scripted_;
}

standin::Table& TableJourney::sitAtFirstTable(GameType game) {
    standin::Table& first = enterTable(game);
    tap(kSitButton);
    return first;
}

void TableJourney::fillTable() {
    while (const int free = table().freeSeat()) table().setReady(table().seatRegular(free).number);
}

void TableJourney::waitForDeal(int cards) {
    settle();
    wait(static_cast<float>(cards) * kSecondsPerCard + kLastFlightSeconds);
}

void TableJourney::reconnect() {
    const RefPtr<OBoard> before = &board();
    dropLink();
    const auto isBack = [&] {
        const OBoard* now = OGame::getInstance()->getBoard();
        return now && now != before.get() && !showsSpinner();
    };
    if (!waitUntil(isBack, kReconnectSeconds)) throw std::runtime_error("The table did not come back");
}

standin::Table& TableJourney::table() const {
    return existing(scripted_ ? scripted_ : lobby().table(), "table");
}

int TableJourney::ownId() const {
    return accounts().user().id;
}

void TableJourney::act(int seatNumber, int subCommand, const Bytes& body) {
    table().act(idAt(seatNumber), subCommand, body);
    settle();
}

std::vector<standin::Bytes> TableJourney::takeMoves() {
    const std::vector<Bytes> all = server.payloads(Command::GameAction);
    const std::size_t first = std::min(std::exchange(movesTaken_, all.size()), all.size());
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
}

OBoard& TableJourney::board() {
    return existing(OGame::getInstance()->getBoard(), "board");
}

OPlayer& TableJourney::playerAt(int seatNumber) const {
    return existing(board().getPlayerBySeat(seatNumber), "player on that seat");
}

PlayerCac& TableJourney::panelAt(int seatNumber) const {
    const auto panels = visibleNodes<PlayerCac>();
    const auto panel = std::ranges::find(panels, &playerAt(seatNumber), &PlayerCac::getPlayer);
    return existing(panel == panels.end() ? nullptr : *panel, "panel for that seat");
}

testing::AssertionResult TableJourney::showsServerBalances() const {
    for (const auto& [number, taken] : table().seats()) {
        // A panel shows that its player is ready in place of the balance.
        const std::string shown = taken.state == standin::SeatState::Ready
                                      ? getText(TextId::Ready)
                                      : board().formatMoney(table().money(taken));
        const auto showsIt = [&, panel = &panelAt(number)](const engine::Label* label) {
            return label->getString() == shown && label->getParent() == panel;
        };
        if (std::ranges::none_of(visibleNodes<engine::Label>(), showsIt)) {
            return testing::AssertionFailure() << "seat " << number << " does not show " << shown;
        }
    }
    return testing::AssertionSuccess();
}

std::vector<int> TableJourney::seatsWithRing() {
    std::vector<int> seats;
    for (const PlayerCac* panel : visibleNodes<PlayerCac>()) {
        if (panel->isCountingDown()) seats.push_back(panel->getPlayer()->seat);
    }
    std::ranges::sort(seats);
    return seats;
}

std::vector<std::string> TableJourney::bubbles() {
    std::vector<std::string> texts;
    for (const OMultiLineLabel* label : visibleNodes<OMultiLineLabel>()) {
        if (dynamic_cast<const ChatPopup*>(label->getParent())) texts.push_back(label->getText());
    }
    return texts;
}

std::vector<std::string> TableJourney::coveredReadings(const std::vector<Sight>& covers,
                                                       const std::vector<Reading>& alsoRead) const {
    struct Seen {
        std::string name;
        Rect box;
    };
    // A label's box leaves room above its capitals and below its baseline.
    constexpr float kLineRoom = 3;
    std::vector<Seen> readings;
    for (const PlayerCac* panel : visibleNodes<PlayerCac>()) {
        for (const engine::Label* label : visibleNodes<engine::Label>()) {
            if (label->getParent() != panel || label->getString().empty()) continue;
            const Rect box = worldBox(label);
            readings.push_back({label->getString(),
                                {{box.getMinX(), box.getMinY() + kLineRoom},
                                 {box.size.width, std::max(box.size.height - 2 * kLineRoom, 0.f)}}});
        }
    }
    for (const Rect& card : ownCardBoxes()) readings.push_back({"an own card", card});
    for (const auto& [name, box] : alsoRead) readings.push_back({name, box});

    std::vector<Seen> over;
    for (const ResultEffect* result : visibleNodes<ResultEffect>()) {
        for (const engine::Node* shown : result->shownReadings()) {
            const auto* figure = dynamic_cast<const engine::LabelAtlas*>(shown);
            const auto* picture = dynamic_cast<const engine::Sprite*>(shown);
            if (figure) over.push_back({figure->getString(), worldBox(figure)});
            if (picture) over.push_back({picture->getFileName(), opaqueBox(*picture, worldBox(picture))});
        }
    }
    for (const Sight& cover : covers) {
        for (const engine::Shown& shown : cover.find()) over.push_back({cover.name(), shown.box});
    }

    std::vector<std::string> covered;
    for (const Seen& cover : over) {
        for (const Seen& reading : readings) {
            if (cover.box.intersectsRect(reading.box)) covered.push_back(cover.name + " on " + reading.name);
        }
    }
    return covered;
}

std::vector<TableJourney::Reading> TableJourney::cardCorners(CardSet set) {
    constexpr Size kCorner{17, 30};
    std::vector<Reading> corners;
    for (const int card : shownCards(set)) {
        if (card == kFaceDownCard) continue;
        const Rect box = boxOf(cardPicture(card, set));
        corners.emplace_back(std::to_string(card),
                             Rect{{box.getMinX(), box.getMaxY() - kCorner.height}, kCorner});
    }
    return corners;
}

std::vector<Rect> TableJourney::ownCardBoxes() const {
    std::vector<Rect> boxes;
    for (const int card : shownCards(CardSet::Large)) {
        if (card != kFaceDownCard) boxes.push_back(boxOf(cardPicture(card, CardSet::Large)));
    }
    return boxes;
}

PathId TableJourney::cardPicture(int card, CardSet set) {
    return cardPathId(board().type, card, set);
}

std::vector<int> TableJourney::shownCards(CardSet set, const engine::Node* row) {
    std::map<std::string, int> cardOfFile;
    for (int card = kFaceDownCard; card <= kHighestCard; ++card) {
        if (const PathId picture = cardPicture(card, set); picture != PathId::Blank) {
            cardOfFile.emplace(imagePath(picture), card);
        }
    }
    std::vector<int> cards;
    for (const engine::Sprite* sprite : visibleNodes<engine::Sprite>()) {
        if (row && sprite->getParent() != row) continue;
        const auto card = cardOfFile.find(sprite->getFileName());
        if (card != cardOfFile.end()) cards.push_back(card->second);
    }
    return cards;
}

void TableJourney::tapCards(const std::vector<int>& cards) {
    constexpr Vec2 kUncoveredCorner{12, 40};
    for (const int card : cards) tapAt(boxOf(cardPicture(card, CardSet::Large)).origin + kUncoveredCorner);
}

}  // namespace kovrane
