#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/DantaInChim.h"
#include "core/Dispatcher.h"
#include "core/RPath0.h"
#include "core/RText.h"
#include "core/Send.h"
#include "core/Stage.h"
#include "engine/SimpleAudioEngine.h"
#include "standin/DataTables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MissingLookups.h"

namespace kovrane {

// One call of `send`.
struct Request {
    Command command;
    engine::Data payload;

    bool operator==(const Request&) const = default;
};

inline void PrintTo(const Request& request, std::ostream* out) {
    *out << "command " << static_cast<int>(request.command) << ' ' << testing::PrintToString(request.payload);
}

// The client's core without a connection: fresh singletons, Stage's scene running, and the stand-in's texts
// and art in the tables. No handler is registered and no seam of a later layer is filled.
class CoreTest : public engine::EngineTest {
public:
    static engine::Node* rootLayer() { return Stage::getInstance()->getRootLayer(); }

    // The fields are those that `send` takes: message(Byte{1}, Int32{id}, "name").
    template <class... Fields>
    static DantaInChim message(const Fields&... fields) {
        return DantaInChim(DataOutChim::of(fields...).getBytes());
    }

    // Dispatches a message from the server. Answers whether a handler ran to its end.
    template <class... Fields>
    static bool receive(Command command, const Fields&... fields) {
        DantaInChim payload = message(fields...);
        return Dispatcher::getInstance()->dispatch(command, payload);
    }

    // EXPECT_THAT(takeSent(), ElementsAre(request(Command::JoinBoard, Int32{7})))
    template <class... Fields>
    static Request request(Command command, const Fields&... fields) {
        return {command, DataOutChim::of(fields...).getBytes()};
    }

    const std::vector<Request>& sent() const { return sent_; }
    std::vector<Request> takeSent() { return std::exchange(sent_, {}); }
    bool wasSent(Command command) const {
        return std::ranges::find(sent_, command, &Request::command) != sent_.end();
    }

    static bool shows(TextId id) { return !getText(id).empty() && showsText(getText(id)); }
    static bool shows(PathId id) { return !getPath(id).empty() && showsSprite(imagePath(id)); }
    static bool played(PathId id) {
        return std::ranges::count(engine::SimpleAudioEngine::getInstance()->playedSounds(), imagePath(id)) >
               0;
    }

    // Every text, path and file that was asked for in vain, such as "text 12".
    const std::set<std::string>& missing() const { return missing_; }

    static void setText(TextId id, std::string text) {
        RText::getInstance()->entries.set(static_cast<std::size_t>(id), text);
    }
    static void setPath(PathId id, std::string name) {
        RPath0::getInstance()->entries.set(static_cast<std::size_t>(id), name);
    }
    // Takes both tables back to what they hold before the configuration.
    static void forgetTables() {
        RText::destroyInstance();
        RPath0::destroyInstance();
    }

protected:
    CoreTest() {
        resetSingletons();
        Outbox::install<Recorder>(sent_);
        TableObserver::install<MissingLookups>(missing_);
        for (const auto& [id, text] : standin::textTable()) setText(TextId{id}, text);
        for (const auto& [id, name] : standin::pathTable()) setPath(PathId{id}, name);
        // The art is used where the build left it, so nothing has to be downloaded.
        setPath(PathId::ResourceFolder, standin::servedDirectory().string() + "/");
        Stage::getInstance()->run();
    }

    ~CoreTest() override { Stage::tearDown(); }

private:
    struct Recorder : Outbox {
        explicit Recorder(std::vector<Request>& sent) : sent(sent) {}
        void sendMessage(Command command, const engine::Data& payload) override {
            sent.push_back({command, payload});
        }

        std::vector<Request>& sent;
    };

    std::vector<Request> sent_;
    std::set<std::string> missing_;
};

}  // namespace kovrane
