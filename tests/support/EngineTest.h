#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {

// A label's text or a sprite's file, with its place on the screen in design units.
struct Shown {
    std::string name;
    Rect box;
    Node* node = nullptr;
};

// A headless engine with an empty running scene, an empty writable directory and a clock that the test moves.
// It is set up by the constructor and cleared by the destructor, so a derived fixture's members may use it.
// Input takes no time. What `make` or `create` returned and nobody keeps dies in the next step.
class EngineTest : public ::testing::Test {
public:
    static constexpr const char* kTestFont = "utm_neo_san_intel.ttf";

    static Scene* scene() { return Director::getInstance()->getRunningScene(); }
    // Ends in a slash.
    const std::string& writableDirectory() const { return writableDirectory_.path(); }
    // Writes a picture of one colour into the writable directory and answers its full path.
    std::string writeImage(const std::string& name, Size size, Color4B color = {255, 255, 255, 255}) const;

    // Runs frames of 1/60 s, and a shorter one for the remainder, without drawing.
    static void step(float seconds = Director::kFrameSeconds);
    // Steps frame by frame, leaving other threads about a millisecond for each, until the condition holds.
    // Answers false if it still does not after `realSeconds`.
    [[nodiscard]] static bool stepUntil(const std::function<bool()>& condition, float realSeconds = 20);

    static void press(Vec2 position);
    static void moveTo(Vec2 position);
    static void release(Vec2 position);
    static void click(Vec2 position);
    // Clicks the middle of the node.
    static void click(const Node* node);
    // Presses, moves in several steps and releases.
    static void drag(Vec2 from, Vec2 to);
    // Character by character, into whatever has the focus.
    static void type(std::string_view text);
    static void key(Key key);

    // What is visible and not clipped away, back to front. Things covered by others are included.
    static std::vector<Shown> visibleLabels();
    static std::vector<Shown> visibleSprites();
    static std::vector<std::string> visibleTexts();
    // Whether a visible label contains this text.
    static bool showsText(std::string_view text);
    // Whether the file of a visible sprite ends in this name.
    static bool showsSprite(std::string_view file);
    static Rect worldBox(const Node* node);

    // Every visible node of a type, back to front.
    template <class T>
    static std::vector<T*> visibleNodes() {
        std::vector<T*> found;
        forEachVisible(*scene(), [&found](Node& node) {
            if (T* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }

    // Draws the scene as a window of this size would show it.
    static RefPtr<Image> render(Size windowSize = kDesignSize);
    static void screenshot(const std::string& path, Size windowSize = kDesignSize * 1.5f);
    // The colour of the design unit whose bottom-left corner is at this position.
    static Color3B pixelAt(Vec2 position);

protected:
    EngineTest();
    ~EngineTest() override;

private:
    static void forEachVisible(Node& node, const std::function<void(Node&)>& visit);

    TemporaryDirectory writableDirectory_;
};

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3B color, std::ostream* out);
void PrintTo(const Shown& shown, std::ostream* out);

}  // namespace engine
