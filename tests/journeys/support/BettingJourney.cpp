#include "tests/journeys/support/BettingJourney.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/betting/BetSlider.h"

namespace kovrane {
namespace {

constexpr PathId kKnob{210};
constexpr float kGlanceSeconds = 0.25f;
constexpr int kMostGlances = 1000;

bool isPartOfTheSlider(const engine::Shown& shown) {
    for (const engine::Node* node = shown.node; node; node = node->getParent()) {
        if (dynamic_cast<const BetSlider*>(node)) return true;
    }
    return false;
}

}  // namespace

void BettingJourney::reportBet(int seatNumber, int subCommand, int amount, int nextSeat) {
    table().credit(seat(seatNumber), -amount);
    table().turnUserId = nextSeat ? idAt(nextSeat) : kNobody;
    act(seatNumber, subCommand,
        Writer().int32(table().money(seat(seatNumber))).int32(amount).int32(table().turnUserId));
}

void BettingJourney::reportFold(int seatNumber, int subCommand, int nextSeat) {
    table().turnUserId = nextSeat ? idAt(nextSeat) : kNobody;
    act(seatNumber, subCommand, Writer().int32(table().turnUserId));
}

void BettingJourney::actCutShort(int seatNumber, int subCommand, const Bytes& body) {
    for (auto end = body.begin(); end != body.end(); ++end) act(seatNumber, subCommand, {body.begin(), end});
}

void BettingJourney::slideTo(float x) {
    const Vec2 knob = boxOf(kKnob).center();
    dragTo(knob, {visibleNodes<BetSlider>().at(0)->getPositionX() + x, knob.y});
}

std::string BettingJourney::textIn(const engine::Node& widget) {
    for (const engine::Label* label : visibleNodes<engine::Label>()) {
        for (const engine::Node* node = label; node; node = node->getParent()) {
            if (node == &widget) return label->getString();
        }
    }
    return "";
}

std::string BettingJourney::sliderText() {
    const auto sliders = visibleNodes<BetSlider>();
    return sliders.empty() ? "" : textIn(*sliders.front());
}

std::string BettingJourney::potText() {
    return textIn(*visibleNodes<PotBet>().at(0));
}

std::vector<int> BettingJourney::cardsAt(int seatNumber) const {
    return shownCards(CardSet::Small, &bettorAt(seatNumber).cardView());
}

std::vector<engine::Shown> BettingJourney::underTheSlider() {
    const std::vector<engine::Shown> sprites = visibleSprites();
    std::vector<engine::Shown> parts;
    std::ranges::copy_if(sprites, std::back_inserter(parts), isPartOfTheSlider);
    std::vector<engine::Shown> covered;
    for (const engine::Shown& other : sprites) {
        if (isPartOfTheSlider(other)) continue;
        // The table and its background lie behind the whole track, which comes first.
        const Rect& track = parts.front().box;
        if (other.box.containsPoint(track.origin) &&
            other.box.containsPoint({track.getMaxX(), track.getMaxY()}))
            continue;
        const auto meets = [&other](const engine::Shown& part) { return drawnTogether(part, other); };
        if (std::ranges::any_of(parts, meets)) covered.push_back(other);
    }
    return covered;
}

std::vector<std::string> BettingJourney::underTheSliderAtEitherEnd(
    std::initializer_list<const engine::Node*> besides) {
    const auto isBeside = [besides](const engine::Shown& picture) {
        for (const engine::Node* node = picture.node; node; node = node->getParent()) {
            if (std::ranges::find(besides, node) != besides.end()) return true;
        }
        return false;
    };
    std::vector<std::string> names;
    for (const auto& [x, end] : {std::pair{0.0f, "least"}, std::pair{BetSlider::kWidth, "most"}}) {
        slideTo(x);
        for (const engine::Shown& picture : underTheSlider()) {
            if (isBeside(picture)) continue;
            names.push_back(std::filesystem::path(picture.name).filename().string() + " at the " + end);
        }
    }
    return names;
}

bool BettingJourney::drawnTogether(const engine::Shown& one, const engine::Shown& other) {
    const float right = std::min(one.box.getMaxX(), other.box.getMaxX());
    const float top = std::min(one.box.getMaxY(), other.box.getMaxY());
    for (float y = std::max(one.box.getMinY(), other.box.getMinY()) + 0.5f; y < top; ++y) {
        for (float x = std::max(one.box.getMinX(), other.box.getMinX()) + 0.5f; x < right; ++x) {
            if (drawsAt(one, {x, y}) && drawsAt(other, {x, y})) return true;
        }
    }
    return false;
}

std::vector<Rect> BettingJourney::ownCardBoxes() const {
    const OPlayer* own = board().getOwnPlayer();
    if (!own) return {};
    std::vector<Rect> boxes;
    for (const engine::Shown& sprite : visibleSprites()) {
        if (sprite.node->getParent() == &bettorAt(own->seat).cardView()) boxes.push_back(sprite.box);
    }
    return boxes;
}

bool BettingJourney::drawsAt(const engine::Shown& shown, Vec2 point) {
    constexpr int kLeastAlpha = 32;
    const auto& sprite = static_cast<const engine::Sprite&>(*shown.node);
    const engine::Image* image = sprite.getTexture() ? sprite.getTexture()->getImage() : nullptr;
    // What cannot be read is taken as drawn all over.
    if (!image) return true;
    const Rect cut = sprite.getTextureRect();
    const Rect& box = shown.box;
    const auto column =
        static_cast<int>(cut.getMinX() + (point.x - box.getMinX()) / box.size.width * cut.size.width);
    const auto row =
        static_cast<int>(cut.getMinY() + (box.getMaxY() - point.y) / box.size.height * cut.size.height);
    return image->getPixel(column, row).a > kLeastAlpha;
}

std::vector<int> BettingJourney::ownCardsUnderTheSlider() const {
    const engine::Node& row = bettorAt(board().getOwnPlayer()->seat).cardView();
    // Back to front, so what lies over a card comes after it.
    const std::vector<engine::Shown> sprites = visibleSprites();
    std::vector<int> covered;
    for (auto card = sprites.begin(); card != sprites.end(); ++card) {
        if (card->node->getParent() != &row) continue;
        const auto coversCard = [&](const engine::Shown& above) {
            return isPartOfTheSlider(above) && above.box.intersectsRect(card->box);
        };
        if (std::any_of(std::next(card), sprites.end(), coversCard)) {
            const auto isCard = [&card](const engine::Node* child) { return child == card->node; };
            covered.push_back(static_cast<int>(std::ranges::find_if(row.getChildren(), isCard) -
                                               row.getChildren().begin()));
        }
    }
    return covered;
}

std::vector<PathId> BettingJourney::offeredMoves() {
    std::vector<PathId> moves{PathId::CallButton, PathId::RaiseButton, PathId::AllInButton,
                              PathId::FoldButton};
    std::erase_if(moves, [](PathId button) { return !shows(button); });
    return moves;
}

HandCourse BettingJourney::takingTheFirstMove() {
    return {.moments = kEveryMoment,
            .isAsked = [] { return !offeredMoves().empty(); },
            .move = [this] { tap(offeredMoves().front()); },
            .ownCards = [this] { return cardsAt(board().getOwnPlayer()->seat); }};
}

void BettingJourney::playHand(const std::function<void()>& play) {
    getReady();
    ASSERT_TRUE(waitUntil([] { return board().isPlaying(); }));
    for (int glance = 0; glance < kMostGlances && board().isPlaying(); ++glance) {
        play();
        wait(kGlanceSeconds);
    }
    ASSERT_EQ(board().state, BoardState::Result);
    int changes = 0;
    for (const standin::Seat* player : table().players()) changes += player->change;
    EXPECT_EQ(changes, 0);

    wait(2.5f);
    snapshot("result_" + std::to_string(static_cast<int>(board().type)));
    ASSERT_TRUE(waitUntil([] { return board().state == BoardState::Waiting; }, 20));
    EXPECT_TRUE(showsServerBalances());
}

}  // namespace kovrane
