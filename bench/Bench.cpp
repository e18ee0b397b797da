// Compares the client with a bare SDL loop that draws as many pictures of the same sizes, on a virtual
// display of 1920 × 1080, and prints one table. Each measure is the median of a few runs.
//
//     kovrane-bench [HANDS]
//
// HANDS, 1000 unless given, is how many hands the headless part plays.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include "bench/ClientVisit.h"
#include "bench/Games.h"
#include "bench/ProcessStats.h"
#include "standin/table/Table.h"
#include "tests/support/TemporaryDirectory.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr engine::Size kScreen{1920, 1080};
constexpr int kStarts = 5;
constexpr int kVisits = 3;
constexpr int kDefaultHands = 1000;

constexpr double kStartRatio = 1.25;
constexpr double kFrameRatio = 0.7;
constexpr double kMegabyte = 1 << 20;
constexpr double kExtraMemory = 40 * kMegabyte;
constexpr double kStillProcessorShare = 0.015;
// What a screen where little moves may cost, such as the hall's ticker or the ring of a turn.
constexpr double kMovingProcessorShare = 0.05;
// Of what drawing each changed frame whole costs, during a deal.
constexpr double kDealRatio = 1.0 / 3;
// Flat: less than two kilobytes a hand, which a leak of one card's picture or node per hand exceeds.
constexpr double kMemoryGrowth = 2 * kMegabyte;

// The first frames of a program load its pictures, and are left out of its frame times.
constexpr std::size_t kWarmUpFrames = 30;
constexpr milliseconds kBareLoopFrames{5000};
// From entering a dealt table until the first hand is under way.
constexpr milliseconds kFirstDeal{6000};
constexpr milliseconds kTableFrames{15'000};
constexpr milliseconds kCalmDown{4000};
constexpr milliseconds kStillTime{10'000};
constexpr milliseconds kMovingTime{10'000};
// Long enough for all cards to be dealt, and for the flights to end.
constexpr milliseconds kAfterTurnStarts{5000};
constexpr int kTurnSeconds = 60;
// About as long as the longest deal.
constexpr milliseconds kDealTime{4000};
// The game whose own turn is watched: a ring runs on the user's seat, and nothing else moves.
constexpr kovrane::GameType kTurnGame = kovrane::GameType::Tlmn;
// Frames that draw at least this share of the most commands seen count as the busiest.
constexpr double kBusyShare = 0.9;

struct Programs {
    std::string client = KOVRANE_PROGRAM;
    std::string bareLoop = KOVRANE_BARE_LOOP;
    std::string hands = KOVRANE_BENCH_HANDS;
};

struct HandsResult {
    int hands = 0;
    std::size_t liveAtStart = 0, liveAtEnd = 0;
    std::size_t picturesAtStart = 0, picturesAtEnd = 0;
    double residentAfterWarmUp = 0, residentAtEnd = 0;
    std::string busiestGame;
    std::size_t busiestCommands = 0;
};

HandsResult playHands(const Programs& programs, int hands, const std::string& spritesPath) {
    engine::ChildProcess player({programs.hands, std::to_string(hands), spritesPath});
    HandsResult result;
    while (const std::optional<std::string> line = player.readLine(std::chrono::hours(2))) {
        std::istringstream words(*line);
        std::string tag;
        words >> tag;
        if (tag == "hands") {
            words >> result.hands;
        } else if (tag == "live-objects") {
            words >> result.liveAtStart >> result.liveAtEnd;
        } else if (tag == "cached-pictures") {
            words >> result.picturesAtStart >> result.picturesAtEnd;
        } else if (tag == "resident-bytes") {
            words >> result.residentAfterWarmUp >> result.residentAtEnd;
        } else if (tag == "busiest") {
            words >> result.busiestGame >> result.busiestCommands;
        } else {
            std::cerr << *line << '\n';
        }
    }
    if (player.wait() != 0) throw std::runtime_error("the hands could not be played");
    return result;
}

double millisecondsToFirstFrame(const std::vector<std::string>& command,
                                const std::vector<std::string>& environment) {
    const Clock::time_point start = Clock::now();
    engine::ChildProcess program(command, environment);
    FrameReader frames(program);
    while (frames.take().empty()) {
        if (Clock::now() - start > engine::kTestPatience)
            throw std::runtime_error(command[0] + " shows nothing");
        frames.read(milliseconds(100));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Drawing {
    double frameMicroseconds = 0;
    double residentBytes = 0;
    std::size_t commands = 0;
};

double medianTime(const std::vector<Frame>& frames) {
    std::vector<double> times;
    for (const Frame& frame : frames) times.push_back(frame.microseconds);
    return median(times);
}

Drawing drawBareLoop(const Programs& programs, engine::VirtualDisplay& display,
                     const std::vector<std::string>& arguments) {
    std::vector<std::string> command{programs.bareLoop};
    command.insert(command.end(), arguments.begin(), arguments.end());
    engine::ChildProcess program(command, display.environment());
    FrameReader reader(program);
    for (const Clock::time_point end = Clock::now() + kBareLoopFrames; Clock::now() < end;)
        reader.read(milliseconds(50));
    std::vector<Frame> frames = reader.take();
    if (frames.size() <= kWarmUpFrames) throw std::runtime_error("the bare loop draws too little");
    frames.erase(frames.begin(), frames.begin() + kWarmUpFrames);
    return {medianTime(frames), static_cast<double>(residentBytes(std::to_string(program.id()))),
            frames.front().commands};
}

Drawing drawBusiestTable(const Programs& programs, engine::VirtualDisplay& display, kovrane::GameType game) {
    ClientVisit visit(programs.client, display, "always");
    visit.logIn();
    visit.watchDealtTable(game);
    visit.serveFor(kFirstDeal);
    visit.frames().take();
    visit.serveFor(kTableFrames);
    std::vector<Frame> frames = visit.frames().take();
    const double resident = static_cast<double>(residentBytes(std::to_string(visit.processId())));
    const std::size_t most = std::ranges::max(frames, {}, &Frame::commands).commands;
    std::erase_if(frames, [&](const Frame& frame) {
        return static_cast<double>(frame.commands) < kBusyShare * static_cast<double>(most);
    });
    return {medianTime(frames), resident, most};
}

struct Stillness {
    std::size_t framesDrawn = 0;
    double processorShare = 0;
};

// Waits for the screen to calm down, and then watches it.
template <class Serve>
Stillness watchStill(int processId, FrameReader& frames, Serve serve) {
    serve(kCalmDown);
    frames.take();
    const std::chrono::nanoseconds before = processorTime(processId);
    serve(kStillTime);
    const std::chrono::nanoseconds used = processorTime(processId) - before;
    return {frames.take().size(), std::chrono::duration<double>(used) / kStillTime};
}

// The frames drawn and the processor time taken from now on, for that long.
Stillness watchFor(ClientVisit& visit, milliseconds time) {
    visit.frames().take();
    const std::chrono::nanoseconds before = processorTime(visit.processId());
    visit.serveFor(time);
    const std::chrono::nanoseconds used = processorTime(visit.processId()) - before;
    return {visit.frames().take().size(), std::chrono::duration<double>(used) / time};
}

Stillness watchOwnTurn(const Programs& programs, engine::VirtualDisplay& display) {
    ClientVisit visit(programs.client, display, "drawn");
    visit.logIn();
    visit.playAtDealtTable(kTurnGame, kTurnSeconds);
    visit.serveUntil([&] { return visit.table().turnUserId == visit.userId(); }, "the user's turn");
    visit.serveFor(kAfterTurnStarts);
    return watchFor(visit, kMovingTime);
}

// `frameReport` says how each changed frame is drawn.
Stillness watchDeal(const Programs& programs, engine::VirtualDisplay& display, kovrane::GameType game,
                    const std::string& frameReport) {
    ClientVisit visit(programs.client, display, frameReport);
    visit.logIn();
    visit.watchDealtTable(game);
    visit.serveUntil([&] { return visit.table().state == standin::TableState::Playing; }, "a deal");
    return watchFor(visit, kDealTime);
}

struct StillScreens {
    Stillness hall, table;
};

StillScreens watchStillClient(const Programs& programs, engine::VirtualDisplay& display,
                              kovrane::GameType game) {
    ClientVisit visit(programs.client, display, "drawn");
    visit.logIn();
    const auto serve = [&](milliseconds time) { visit.serveFor(time); };
    StillScreens screens;
    screens.hall = watchStill(visit.processId(), visit.frames(), serve);
    visit.watchStillTable(game);
    screens.table = watchStill(visit.processId(), visit.frames(), serve);
    return screens;
}

Stillness watchStillBareLoop(const Programs& programs, engine::VirtualDisplay& display,
                             const std::vector<std::string>& arguments) {
    std::vector<std::string> command{programs.bareLoop};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.push_back("--still");
    engine::ChildProcess program(command, display.environment());
    FrameReader frames(program);
    const auto serve = [&](milliseconds time) {
        for (const Clock::time_point end = Clock::now() + time; Clock::now() < end;)
            frames.read(milliseconds(50));
    };
    return watchStill(program.id(), frames, serve);
}

template <class Measure>
std::vector<decltype(std::declval<Measure>()())> repeat(int times, Measure measure) {
    std::vector<decltype(measure())> results;
    for (int run = 0; run < times; ++run) results.push_back(measure());
    return results;
}

template <class T, class Field>
double medianOf(const std::vector<T>& results, Field field) {
    std::vector<double> values;
    for (const T& result : results) values.push_back(static_cast<double>(std::invoke(field, result)));
    return median(values);
}

std::string printed(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Heading names the column.
enum class Verdict { Pass, Fail, Shown, Heading };

void printRow(const std::string& measure, const std::string& bare, const std::string& client,
              const std::string& comparison, const std::string& target, Verdict verdict) {
    constexpr std::array<const char*, 4> kVerdicts{"pass", "FAIL", "-", "result"};
    std::printf("%-46s %-16s %-20s %-19s %-18s %s\n", measure.c_str(), bare.c_str(), client.c_str(),
                comparison.c_str(), target.c_str(), kVerdicts[static_cast<std::size_t>(verdict)]);
}

void printRow(const std::string& measure, const std::string& bare, const std::string& client,
              const std::string& comparison, const std::string& target, bool passes) {
    printRow(measure, bare, client, comparison, target, passes ? Verdict::Pass : Verdict::Fail);
}

std::string still(const Stillness& stillness) {
    return printed("%zu frames, %.2f%%", stillness.framesDrawn, 100 * stillness.processorShare);
}

double perFrame(const Stillness& stillness) {
    return stillness.processorShare / static_cast<double>(std::max<std::size_t>(stillness.framesDrawn, 1));
}

bool isStill(const Stillness& stillness) {
    return stillness.framesDrawn == 0 && stillness.processorShare <= kStillProcessorShare;
}

int run(int hands) {
    const Programs programs;
    const engine::TemporaryDirectory directory;
    const std::string sprites = directory.path() + "sprites.txt";
    std::cerr << "Playing " << hands << " hands headless...\n";
    const HandsResult played = playHands(programs, hands, sprites);
    const std::optional<kovrane::GameType> busiest = kovrane::gameNamed(played.busiestGame);
    if (!busiest) throw std::runtime_error("no table was busiest");

    engine::VirtualDisplay display(kScreen);
    std::cerr << "Watching " << played.busiestGame << " in a window...\n";
    const auto tables = repeat(kVisits, [&] { return drawBusiestTable(programs, display, *busiest); });
    const engine::Size window = display.windowSize();
    const std::vector<std::string> bareArguments{
        sprites, printed("%dx%d", static_cast<int>(window.width), static_cast<int>(window.height))};
    const auto bareTables = repeat(kVisits, [&] { return drawBareLoop(programs, display, bareArguments); });

    std::cerr << "Starting both...\n";
    const standin::Server idle;
    std::vector<std::string> clientEnvironment = display.environment();
    clientEnvironment.push_back("KOVRANE_SERVER=" + idle.address());
    clientEnvironment.push_back("KOVRANE_FRAME_REPORT=drawn");
    std::vector<std::string> bareCommand{programs.bareLoop};
    bareCommand.insert(bareCommand.end(), bareArguments.begin(), bareArguments.end());
    // One start of each, unmeasured, brings both programs and their files into memory.
    millisecondsToFirstFrame({programs.client}, clientEnvironment);
    millisecondsToFirstFrame(bareCommand, display.environment());
    std::vector<double> clientStarts, bareStarts;
    for (int start = 0; start < kStarts; ++start) {
        clientStarts.push_back(millisecondsToFirstFrame({programs.client}, clientEnvironment));
        bareStarts.push_back(millisecondsToFirstFrame(bareCommand, display.environment()));
    }

    std::cerr << "Watching still screens...\n";
    const auto stills = repeat(kVisits, [&] { return watchStillClient(programs, display, *busiest); });
    const auto bareStills =
        repeat(kVisits, [&] { return watchStillBareLoop(programs, display, bareArguments); });

    std::cerr << "Watching moving screens...\n";
    const auto turns = repeat(kVisits, [&] { return watchOwnTurn(programs, display); });
    const auto deals = repeat(kVisits, [&] { return watchDeal(programs, display, *busiest, "drawn"); });
    const auto wholeDeals = repeat(kVisits, [&] { return watchDeal(programs, display, *busiest, "whole"); });

    const double bareStart = median(bareStarts), clientStart = median(clientStarts);
    const double bareFrame = medianOf(bareTables, &Drawing::frameMicroseconds);
    const double clientFrame = medianOf(tables, &Drawing::frameMicroseconds);
    const double bareMemory = medianOf(bareTables, &Drawing::residentBytes);
    const double clientMemory = medianOf(tables, &Drawing::residentBytes);
    const auto stillOf = [](const auto& results, auto screen) {
        return Stillness{
            static_cast<std::size_t>(
                medianOf(results, [&](const auto& r) { return std::invoke(screen, r).framesDrawn; })),
            medianOf(results, [&](const auto& r) { return std::invoke(screen, r).processorShare; })};
    };
    const Stillness bareStill = stillOf(bareStills, std::identity());
    const Stillness hall = stillOf(stills, &StillScreens::hall);
    const Stillness table = stillOf(stills, &StillScreens::table);
    const Stillness turn = stillOf(turns, std::identity());
    const Stillness deal = stillOf(deals, std::identity());
    const Stillness wholeDeal = stillOf(wholeDeals, std::identity());

    std::printf(
        "\nThe client against a bare SDL loop on a %dx%d virtual display, window %dx%d. Medians of %d runs\n"
        "(%d starts). The ratios are from one run on this machine, which other work shares, so they are "
        "noisy.\n\n",
        static_cast<int>(kScreen.width), static_cast<int>(kScreen.height), static_cast<int>(window.width),
        static_cast<int>(window.height), kVisits, kStarts);
    printRow("measure", "bare loop", "client", "comparison", "target", Verdict::Heading);
    std::printf("%s\n", std::string(130, '-').c_str());
    printRow("start to a visible window", printed("%.0f ms", bareStart), printed("%.0f ms", clientStart),
             printed("%.2fx", clientStart / bareStart), printed("<= %.2fx", kStartRatio),
             clientStart <= kStartRatio * bareStart);
    printRow(
        printed("a frame of the busiest table (%s)", played.busiestGame.c_str()),
        printed("%.0f us, %zu", bareFrame, bareTables.front().commands),
        printed("%.0f us, %zu", clientFrame, static_cast<std::size_t>(medianOf(tables, &Drawing::commands))),
        printed("%.2fx", clientFrame / bareFrame), printed("<= %.1fx", kFrameRatio),
        clientFrame <= kFrameRatio * bareFrame);
    printRow("resident memory at a table", printed("%.1f MB", bareMemory / kMegabyte),
             printed("%.1f MB", clientMemory / kMegabyte),
             printed("%+.1f MB", (clientMemory - bareMemory) / kMegabyte),
             printed("<= +%.0f MB", kExtraMemory / kMegabyte), clientMemory - bareMemory <= kExtraMemory);
    const std::string stillTarget = printed("0 frames, <= %.1f%%", 100 * kStillProcessorShare);
    const std::string movingTarget = printed("<= %.1f%%", 100 * kMovingProcessorShare);
    printRow("the hall, whose ticker scrolls, 10 s", still(bareStill), still(hall), "", movingTarget,
             hall.processorShare <= kMovingProcessorShare);
    printRow("a table of Tlmn on the own turn, ring running, 10 s", "", still(turn), "", movingTarget,
             turn.processorShare <= kMovingProcessorShare);
    // Per frame drawn, so that the two are compared at the same frame rate.
    const double dealRatio = perFrame(deal) / perFrame(wholeDeal);
    printRow(printed("a deal at a table of %s, 4 s", played.busiestGame.c_str()), still(wholeDeal),
             still(deal), printed("%.2fx a frame", dealRatio), printed("<= %.2fx", kDealRatio),
             dealRatio <= kDealRatio);
    printRow(printed("a still screen: a table of %s, 10 s", played.busiestGame.c_str()), still(bareStill),
             still(table), "", stillTarget, isStill(table));
    printRow(printed("%d hands headless: live engine objects", played.hands), "",
             printed("%zu -> %zu", played.liveAtStart, played.liveAtEnd),
             printed("%+lld, +%zu pictures",
                     static_cast<long long>(played.liveAtEnd) - static_cast<long long>(played.liveAtStart),
                     played.picturesAtEnd - played.picturesAtStart),
             "back at the start", played.liveAtEnd == played.liveAtStart && played.hands == hands);
    const double growth = played.residentAtEnd - played.residentAfterWarmUp;
    printRow(
        printed("%d hands headless: resident memory", played.hands), "",
        printed("%.1f -> %.1f MB", played.residentAfterWarmUp / kMegabyte, played.residentAtEnd / kMegabyte),
        printed("%+.1f MB", growth / kMegabyte), printed("flat, <= +%.0f MB", kMemoryGrowth / kMegabyte),
        growth <= kMemoryGrowth && played.hands == hands);
    std::printf(
        "\nFrames are timed from reading the input to presenting; the client draws every frame while timed.\n"
        "Its busiest frames are those with at least %.0f%% of the most commands drawn. The bare loop draws\n"
        "one textured sprite for each command that the busiest headless table listed. Live objects leave "
        "out\n"
        "the picture cache, whose growth is shown beside them. Otherwise the client draws only the frames "
        "that\n"
        "change, and of those only what changed; the deal is shown beside the same client drawing each such\n"
        "frame whole, in the bare loop's column, and the two are compared by processor time for each frame\n"
        "drawn. Shares are of one core, in the client's own processor time.\n",
        100 * kBusyShare);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    const int hands = argc > 1 ? std::atoi(argv[1]) : bench::kDefaultHands;
    if (argc > 2 || hands < 1) {
        std::cerr << "usage: kovrane-bench [HANDS]\n";
        return 2;
    }
    try {
        return bench::run(hands);
    } catch (const std::exception& error) {
        std::cerr << "kovrane-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
