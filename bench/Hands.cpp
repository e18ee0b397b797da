// Plays hands of every game at the stand-in's tables, headless and on the stepped clock, and reports whether
// the client gives back what it took: the engine objects that live, and the resident memory.
//
//     kovrane-bench-hands HANDS SPRITES
//
// The user watches full tables, whose dealers play one hand after another. Some hands of each game warm the
// caches up; then the live objects and the memory are counted in the hall, HANDS hands are played, spread
// over the games, and they are counted in the hall again. SPRITES receives the rectangles that the busiest
// table drew, for the bare loop to draw as many of the same size.

#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "bench/Games.h"
#include "bench/ProcessStats.h"
#include "bench/Tables.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Texture2D.h"
#include "standin/services/Lobby.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

using engine::Director;
using standin::TableState;

// Far more than the longest hand, with its pause, takes.
constexpr float kSecondsPerHand = 600;
// Enough for most pictures of each game to have been shown once and cached.
constexpr int kWarmUpHands = 25;
// How often the scene is listed to find the busiest moment, in frames.
constexpr int kFramesBetweenListings = 15;
// Time for the last flights and fades to end and their nodes to go.
constexpr float kSecondsToCalmDown = 5;

struct Busiest {
    std::string_view game;
    std::vector<engine::Rect> boxes;
};

// Where each command of the list lies on the screen, in design units.
std::vector<engine::Rect> boxesOf(const engine::Canvas& canvas) {
    std::vector<engine::Rect> boxes;
    for (const engine::DrawCommand& command : canvas.getCommands()) {
        boxes.push_back(command.toWorld.apply(command.box));
    }
    return boxes;
}

class Hands : public Journey {
public:
    // The measure is taken outside any test, so this fixture has no body of its own.
    void TestBody() override {}

    Hands() { server.stopRecording(); }

    void visitHall() {
        if (!isPastLogin(screen())) logIn();
        if (screen() == Screen::Board) tap(PathId::BackButton);
        if (screen() == Screen::Room) pressEscape();
        if (!waitUntil([] { return screen() == Screen::Hall; }))
            throw std::runtime_error("The hall is not shown");
        wait(kSecondsToCalmDown);
    }

    void play(const GameName& game, int hands) {
        if (hands <= 0) return;
        visitHall();
        enterRoom(game.type);
        standin::Table& table =
            *lobby().tables(static_cast<int>(game.type), lobby().rooms().front().id).front();
        Journey::enterTable(table);
        bench::fillAndGetReady(table);

        int finished = 0;
        int frame = 0;
        TableState last = table.state;
        const auto isDone = [&] {
            if (table.state == TableState::Result && last != TableState::Result) {
                ++finished;
                // A journey notes every sound that the client asks for. That list is the test's memory,
                // not the client's, and over a thousand hands it would take megabytes.
                engine::SimpleAudioEngine::getInstance()->clearPlayedSounds();
            }
            last = table.state;
            if (++frame % kFramesBetweenListings == 0) list(game);
            return finished >= hands;
        };
        if (!waitUntil(isDone, kSecondsPerHand * static_cast<float>(hands)))
            throw std::runtime_error(std::string(game.name) + " stopped dealing");
        handsPlayed += finished;
    }

    void list(const GameName& game) {
        Director::getInstance()->record(canvas_);
        if (canvas_.getCommands().size() <= busiest.boxes.size()) return;
        busiest = {game.name, boxesOf(canvas_)};
    }

    int handsPlayed = 0;
    Busiest busiest;

private:
    engine::Canvas canvas_;
};

struct Count {
    std::size_t liveObjects;
    std::size_t cachedPictures;
    long long residentBytes;
};

// The picture cache keeps what has been shown since the last screen change, such as the photo of each new
// opponent, each as a texture and its image. Those are counted apart from the other live objects.
constexpr std::size_t kObjectsPerCachedPicture = 2;

Count countInHall(Hands& hands) {
    hands.visitHall();
    engine::drainAutoreleasePool();
    const std::size_t pictures = engine::TextureCache::getInstance()->getTextureCount();
    return {engine::Ref::liveCount() - kObjectsPerCachedPicture * pictures, pictures, bench::residentBytes()};
}

int run(int handsWanted, const std::string& spritesPath) {
    Hands hands;
    for (const GameName& game : kGames) hands.play(game, kWarmUpHands);
    const Count warm = countInHall(hands);
    hands.handsPlayed = 0;

    const int games = static_cast<int>(kGames.size());
    for (int index = 0; index < games; ++index) {
        hands.play(kGames[index], handsWanted / games + (index < handsWanted % games ? 1 : 0));
    }
    const Count end = countInHall(hands);

    std::ofstream sprites(spritesPath);
    for (const engine::Rect& box : hands.busiest.boxes) {
        sprites << box.origin.x << ' ' << box.origin.y << ' ' << box.size.width << ' ' << box.size.height
                << '\n';
    }
    std::cout << "hands " << hands.handsPlayed << '\n'
              << "live-objects " << warm.liveObjects << ' ' << end.liveObjects << '\n'
              << "cached-pictures " << warm.cachedPictures << ' ' << end.cachedPictures << '\n'
              << "resident-bytes " << warm.residentBytes << ' ' << end.residentBytes << '\n'
              << "busiest " << hands.busiest.game << ' ' << hands.busiest.boxes.size() << std::endl;
    return sprites ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kovrane

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) < 1) {
        std::cerr << "usage: kovrane-bench-hands HANDS SPRITES\n";
        return 2;
    }
    try {
        return kovrane::run(std::atoi(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "kovrane-bench-hands: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
