#include "engine/Application.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/Director.h"
#include "engine/Guard.h"
#include "engine/Platform.h"
#include "engine/detail/FrameReport.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

Application* instance = nullptr;

bool launch(Application& application) {
    try {
        return application.applicationDidFinishLaunching();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

void runFrames(Director& director) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(Seconds(Director::kFrameSeconds));
    std::optional<detail::FrameReport> report = detail::FrameReport::fromEnvironment();
    const bool whole = report && report->drawsWhole();
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!director.hasEnded()) {
        const Clock::time_point start = Clock::now();
        if (GLView* view = director.getOpenGLView()) view->pollEvents();
        const Clock::time_point now = Clock::now();
        director.update(Seconds(now - std::exchange(last, now)).count());
        if (report && report->drawsEveryFrame()) director.invalidate();
        bool drew = false;
        guarded([&director, &drew, whole] { drew = director.drawScene(whole); });
        if (report && drew) report->frameDrawn(Clock::now() - start, director.drawnCommandCount());
        // A late frame is not followed by hurried ones.
        due = std::max(due + frame, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::getInstance() {
    return instance;
}

int Application::run() {
    Director& director = *Director::getInstance();
    const bool launched = launch(*this);
    if (launched) runFrames(director);
    // The scene leaves first, because its nodes may still reach for what the delegate is about to let go.
    director.runWithScene(nullptr);
    applicationWillTerminate();
    shutDownPlatform();
    director.reset();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace engine
