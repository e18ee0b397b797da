#include "tests/support/EngineTest.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {
namespace {

// Tries the middle and points near the corners, so that something half scrolled away still counts.
bool isOnScreen(const Node& node, const Rect& box) {
    constexpr std::array<Vec2, 5> kProbes{
        {{0.5, 0.5}, {0.01, 0.01}, {0.99, 0.01}, {0.01, 0.99}, {0.99, 0.99}}};
    return box.intersectsRect({{}, kDesignSize}) && std::ranges::any_of(kProbes, [&](Vec2 probe) {
               return node.isPointVisible(box.origin +
                                          Vec2{probe.x * box.size.width, probe.y * box.size.height});
           });
}

// The visible nodes to which `nameOf` gives a name.
std::vector<Shown> findShown(std::string (*nameOf)(const Node&)) {
    std::vector<Shown> found;
    for (Node* node : EngineTest::visibleNodes<Node>()) {
        Shown shown{nameOf(*node), {}, node};
        if (shown.name.empty() || node->getOpacity() == 0) continue;
        shown.box = EngineTest::worldBox(node);
        if (isOnScreen(*node, shown.box)) found.push_back(std::move(shown));
    }
    return found;
}

// What the scene listed after the last frame, and the revision of the nodes then. A frame is not drawn when
// the revision has not moved, so a change that does not count itself would leave the window stale.
struct Listed {
    std::uint64_t revision = 0;
    Canvas canvas;
};
std::optional<Listed> lastListed;

// Only within a test: the fuzzer and the benchmark step the client many times over, and each listing costs.
void checkThatChangesCount() {
    if (!testing::UnitTest::GetInstance()->current_test_info()) return;
    Listed listed{Node::getRevision(), {}};
    Director::getInstance()->record(listed.canvas);
    if (lastListed && lastListed->revision == listed.revision &&
        !(lastListed->canvas.getCommands() == listed.canvas.getCommands())) {
        ADD_FAILURE() << "The scene shows something else, but no node counted the change";
    }
    lastListed = std::move(listed);
}

}  // namespace

EngineTest::EngineTest() {
    resetPlatformForTest(writableDirectory());
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(GLView::createHeadless());
    director->runWithScene(Scene::create());
    lastListed.reset();
}

EngineTest::~EngineTest() {
    Director::getInstance()->reset();
    shutDownPlatform();
    drainAutoreleasePool();
}

std::string EngineTest::writeImage(const std::string& name, Size size, Color4B color) const {
    const std::filesystem::path path = writableDirectory() + name;
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(Image::createFilled(size, color)->saveToFile(path)) << path;
    return path;
}

void EngineTest::step(float seconds) {
    double left = seconds;
    do {
        const float delta = std::min(static_cast<float>(left), Director::kFrameSeconds);
        Director::getInstance()->update(delta);
        checkThatChangesCount();
        left -= delta;
    } while (left > kTimeTolerance / 2);
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, float realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

void EngineTest::press(Vec2 position) {
    Input::getInstance()->pressMouse(position);
}

void EngineTest::moveTo(Vec2 position) {
    Input::getInstance()->moveMouse(position);
}

void EngineTest::release(Vec2 position) {
    Input::getInstance()->releaseMouse(position);
}

void EngineTest::click(Vec2 position) {
    press(position);
    release(position);
}

void EngineTest::click(const Node* node) {
    ASSERT_NE(node, nullptr) << "There is nothing to click.";
    click(worldBox(node).center());
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    press(from);
    for (int move = 1; move <= kMoves; ++move) moveTo(from + (to - from) * move / kMoves);
    release(to);
}

void EngineTest::type(std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = utf8::prefix(text, 1);
        Input::getInstance()->insertText(character);
        text.remove_prefix(character.size());
    }
}

void EngineTest::key(Key key) {
    Input::getInstance()->pressKey(key);
    Input::getInstance()->releaseKey(key);
}

std::vector<Shown> EngineTest::visibleLabels() {
    return findShown([](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
        const auto* atlas = dynamic_cast<const LabelAtlas*>(&node);
        return atlas ? atlas->getString() : std::string();
    });
}

std::vector<Shown> EngineTest::visibleSprites() {
    return findShown([](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite ? sprite->getFileName() : std::string();
    });
}

std::vector<std::string> EngineTest::visibleTexts() {
    std::vector<std::string> texts;
    for (const Shown& label : visibleLabels()) texts.push_back(label.name);
    return texts;
}

bool EngineTest::showsText(std::string_view text) {
    return std::ranges::any_of(
        visibleLabels(), [text](const Shown& label) { return label.name.find(text) != std::string::npos; });
}

bool EngineTest::showsSprite(std::string_view file) {
    return std::ranges::any_of(visibleSprites(),
                               [file](const Shown& sprite) { return sprite.name.ends_with(file); });
}

Rect EngineTest::worldBox(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect{{}, node->getContentSize()});
}

RefPtr<Image> EngineTest::render(Size windowSize) {
    Canvas canvas;
    Director::getInstance()->record(canvas);
    return GLView::createHeadless(windowSize)->capture(canvas);
}

void EngineTest::screenshot(const std::string& path, Size windowSize) {
    EXPECT_TRUE(render(windowSize)->saveToFile(path)) << path;
}

Color3B EngineTest::pixelAt(Vec2 position) {
    const Color4B pixel = render()->getPixel(
        static_cast<int>(position.x), static_cast<int>(kDesignSize.height - 1 - std::floor(position.y)));
    return {pixel.r, pixel.g, pixel.b};
}

void EngineTest::forEachVisible(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    for (Node* child : node.getChildren()) {
        if (child->getLocalZOrder() < 0) forEachVisible(*child, visit);
    }
    visit(node);
    for (Node* child : node.getChildren()) {
        if (child->getLocalZOrder() >= 0) forEachVisible(*child, visit);
    }
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

void PrintTo(Color3B color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << '"' << shown.name << "\" " << testing::PrintToString(shown.box);
}

}  // namespace engine
