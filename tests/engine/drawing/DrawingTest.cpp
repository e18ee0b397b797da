#include <sys/resource.h>

#include <map>
#include <stdexcept>

#include "engine/Animation.h"
#include "engine/Bitmap.h"
#include "engine/ClippingNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using namespace color;

constexpr Size kAwkwardWindow{1237, 701};

// A picture drawn in letters, each a square of `cell` pixels: red, green, blue, white or clear.
Image* picture(const std::vector<std::string>& rows, int cell) {
    const std::map<char, std::uint32_t> palette{
        {'R', 0xFFFF0000}, {'G', 0xFF00FF00}, {'B', 0xFF0000FF}, {'W', 0xFFFFFFFF}, {'.', 0}};
    Bitmap bitmap(static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.row(y)[x] = palette.at(rows[y / cell][x / cell]);
    }
    return make<Image>(std::move(bitmap));
}

Texture2D* texture(const std::vector<std::string>& rows, int cell = 20) {
    return Texture2D::createWithImage(picture(rows, cell));
}

class Drawing : public EngineTest {
protected:
    template <class T>
    static T* show(T* node, Vec2 position = {100, 100}) {
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }

    // The letters of the colours at these points.
    static std::string colorsAt(std::initializer_list<Vec2> points) {
        const std::array<std::pair<Color3B, char>, 5> letters{
            {{kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}, {kWhite, 'W'}, {kBlack, '.'}}};
        std::string seen;
        for (const Vec2 point : points) {
            const auto known = std::ranges::find(letters, pixelAt(point), &std::pair<Color3B, char>::first);
            seen += known == letters.end() ? '?' : known->second;
        }
        return seen;
    }

    // Around (100, 100), in reading order.
    static std::string quadrants() { return colorsAt({{90, 110}, {110, 110}, {90, 90}, {110, 90}}); }
};

TEST_F(Drawing, TurnsFlipsAndMirrorsASprite) {
    Sprite* sprite = show(make<Sprite>(texture({"RG", "BW"})));
    EXPECT_EQ(quadrants(), "RGBW");
    sprite->setRotation(90);
    EXPECT_EQ(quadrants(), "BRWG");
    sprite->setRotation(0);
    sprite->setFlippedX(true);
    EXPECT_EQ(quadrants(), "GRWB");
    sprite->setScaleY(-1);
    EXPECT_EQ(quadrants(), "WBGR");
    sprite->setScale(0);
    EXPECT_EQ(quadrants(), "....");
}

TEST_F(Drawing, CutsRectanglesFromTheTopLeftAndStretchesOnlyByScale) {
    Sprite* sprite = show(Sprite::createWithTexture(texture({"RG", "BW"}), {20, 0, 20, 20}));
    sprite->setAnchorPoint(anchor::kBottomLeft);
    sprite->setContentSize({200, 200});
    EXPECT_EQ(colorsAt({{100, 100}, {119, 119}, {120, 110}, {99, 110}}), "GG..");
    // So large that only its visible part is made; the neighbours on the sheet must not bleed into it.
    sprite->setScale(500);
    EXPECT_EQ(colorsAt({{100, 100}, {799, 479}, {99, 110}}), "GG.");
}

TEST_F(Drawing, TintAndOpacityStayWithTheirNode) {
    Sprite* parent = show(make<Sprite>(texture({"WW", "WW"})));
    parent->setColor(kYellow);
    parent->setOpacity(128);
    parent->add<LayerColor>(Color4B{0, 0, 255, 255}, Size{20, 20});
    const Color3B tinted = pixelAt({110, 110});
    EXPECT_NEAR(tinted.r, 128, 2);
    EXPECT_EQ(tinted.b, 0);
    EXPECT_EQ(pixelAt({90, 90}), kBlue);
}

TEST_F(Drawing, ScaledArtHasNoFringesAndNeighboursNoSeams) {
    // Red is full in everything drawn here, so any darker pixel is a fringe or a gap.
    show(LayerColor::create({255, 255, 255, 255}), {});
    show(make<Sprite>(texture({".R.", "R.R"}, 3)))->setRotation(30);
    show(LayerColor::create({0, 0, 0, 255}, {70, 7}), {300, 300});
    for (int tile = 0; tile < 10; ++tile) show(make<Sprite>(texture({"R"}, 7)), {303.5 + 7 * tile, 303.5});

    const RefPtr<Image> frame = render(kAwkwardWindow);
    const auto darkest =
        std::ranges::min(frame->getBitmap()->pixels, {}, [](auto pixel) { return pixel >> 16 & 255; });
    EXPECT_GE(darkest >> 16 & 255, 252u);
}

TEST_F(Drawing, NineSliceKeepsItsCornersAndSurvivesWildInsets) {
    auto* frame = show(make<Scale9Sprite>(texture({"RGR", "GWG", "BGB"}, 4), Rect{4, 4, 4, 4}));
    frame->setContentSize({100, 60});
    EXPECT_EQ(colorsAt({{53, 126}, {54, 126}, {54, 125}, {145, 74}, {146, 73}, {150, 73}}), "RGWWB.");
    frame->setCapInsets({4, 4, 240, 4});
    EXPECT_EQ(colorsAt({{53, 126}, {149, 126}, {149, 70}}), "RRB");
    frame->setCapInsets({50, 50, 0, 1});
    frame->setContentSize({6, 6});
    EXPECT_NE(pixelAt({100, 100}), kBlack);
}

TEST_F(Drawing, CircleAndScrollViewClipTogether) {
    ScrollView* view = show(ScrollView::create({100, 50}), {50, 50});
    ClippingNode* circle = ClippingNode::createCircle({}, 30);
    circle->setPosition({50, 50});
    view->addChild(circle);
    Sprite* photo = circle->add<Sprite>(texture({"G"}, 200));
    show(LayerColor::create({255, 0, 0, 255}, {10, 10}), {300, 300});

    EXPECT_EQ(colorsAt({{100, 75}, {75, 75}, {100, 110}, {305, 305}}), "G..R");
    EXPECT_TRUE(photo->isPointVisible({100, 75}));
    EXPECT_FALSE(photo->isPointVisible({75, 75}));
}

TEST_F(Drawing, ProgressSweepsFromTwelveOClock) {
    ProgressTimer* ring = show(ProgressTimer::create(make<Sprite>(texture({"WW", "WW"}))));
    EXPECT_EQ(quadrants(), "....");
    ring->setPercentage(25);
    EXPECT_EQ(quadrants(), ".W..");
    ring->setReverseDirection(true);
    ring->setPercentage(75);
    EXPECT_EQ(quadrants(), "W.WW");
    ring->setPercentage(140);
    EXPECT_EQ(quadrants(), "WWWW");
}

TEST_F(Drawing, AtlasPicksCellsAndLeavesGapsForOtherCharacters) {
    const std::string file = writableDirectory() + "digits.png";
    ASSERT_TRUE(picture({"RG", "BW"}, 10)->saveToFile(file));
    EXPECT_EQ(show(LabelAtlas::create("3x20", file, 10, 10, '0'))->getContentSize(), Size(40, 10));
    EXPECT_EQ(colorsAt({{105, 105}, {115, 105}, {125, 105}, {135, 105}}), "W.BR");
}

TEST_F(Drawing, MaskCutsFromTheBottomLeft) {
    Image* piece = picture({"RG", "BW"}, 20)->cutByMask(*picture({"WW", ".W"}, 20), {0, 20});
    show(make<Sprite>(Texture2D::createWithImage(piece)));
    EXPECT_EQ(quadrants(), "...G");
}

TEST_F(Drawing, AFileIsRetriedUntilItLoadsAndThenNeverAgain) {
    const std::string file = writableDirectory() + "late.png";
    EXPECT_EQ(Sprite::create(file), nullptr);
    writeImage("late.png", {30, 20});
    Data bytes = FileUtils::getInstance()->getDataFromFile(file);
    bytes.resize(bytes.size() / 2);
    EXPECT_EQ(Image::createWithData(bytes), nullptr);

    Sprite* sprite = Sprite::create(file, {0, 0, 5, 5});
    ASSERT_NE(sprite, nullptr);
    std::filesystem::remove(file);
    sprite->setScale(2);
    sprite->setTexture(file);
    EXPECT_EQ(sprite->getBoundingBox().size, Size(60, 40));
}

TEST_F(Drawing, AScreenChangeLetsGoOfPicturesThatNothingHoldsOnceTheFrameEnds) {
    TextureCache& cache = *TextureCache::getInstance();
    const std::string kept = writeImage("kept.png", {4, 4});
    const std::string dropped = writeImage("dropped.png", {6, 6});
    Texture2D* shown = show(Sprite::create(kept))->getTexture();
    Sprite* leaving = show(Sprite::create(dropped));
    step();

    leaving->removeFromParent();
    cache.removeUnusedTextures();
    // The removed sprite lives to the end of the frame, and so does its picture.
    EXPECT_EQ(leaving->getTexture(), cache.addImage(dropped));
    step();
    EXPECT_EQ(cache.getTextureCount(), 1u);
    EXPECT_EQ(cache.addImage(kept), shown);

    show(Sprite::create(dropped), {200, 200});
    step();
    EXPECT_TRUE(showsSprite("dropped.png"));
    EXPECT_EQ(cache.getTextureCount(), 2u);

    // The cache keeps the name it was asked for, whatever becomes of the caller's.
    std::string asked = writeImage("asked.png", {2, 2});
    Texture2D* added = cache.addImage(asked);
    asked = kept;
    EXPECT_EQ(cache.addImage(kept), shown);
    EXPECT_EQ(cache.addImage(writableDirectory() + "asked.png"), added);
    EXPECT_EQ(added->getFileName(), writableDirectory() + "asked.png");
}

// Pictures asked for in any order, and again after others have gone, are each found as the one loaded.
TEST_F(Drawing, EachPictureIsLoadedOnceWhateverTheOrderOfAsking) {
    TextureCache& cache = *TextureCache::getInstance();
    cache.removeAllTextures();
    std::map<std::string, RefPtr<Texture2D>> loaded;
    for (const char* name : {"m.png", "b.png", "x.png", "a.png", "q.png", "c.png", "n.png"}) {
        const std::string file = writeImage(name, {2, 2});
        loaded[file] = cache.addImage(file);
        ASSERT_TRUE(loaded[file]) << name;
    }
    for (const char* name : {"b.png", "q.png", "m.png"}) loaded.erase(writableDirectory() + name);
    cache.removeUnusedTextures();
    step();
    EXPECT_EQ(cache.getTextureCount(), loaded.size());
    for (const auto& [file, texture] : loaded) EXPECT_EQ(cache.addImage(file), texture) << file;
    EXPECT_NE(cache.addImage(writableDirectory() + "q.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), loaded.size() + 1);
    for (const auto& [file, texture] : loaded) EXPECT_EQ(cache.addImage(file), texture) << file;
}

TEST_F(Drawing, APictureThatOnlyClaimsToBeHugeTakesNoMemory) {
    const auto peakMegabytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    };
    // The beginning of a PNG of 12288 by 12288 pixels, which would take 576 MB.
    constexpr char kHeader[] =
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x30\0\0\0\x30\0\x08\6\0\0\0\xbb\x82\x92\x5c\0\0\0\0IDAT";
    const long before = peakMegabytes();
    EXPECT_EQ(Image::createWithData(Data(kHeader, kHeader + sizeof kHeader - 1)), nullptr);
    EXPECT_LT(peakMegabytes() - before, 100);
}

TEST_F(Drawing, AnimationLoopsAndKeepsItsLastPicture) {
    Animation* animation = Animation::create();
    for (const char* name : {"1.png", "2.png"}) animation->addSpriteFrameWithFile(writeImage(name, {4, 4}));
    animation->setDelayPerUnit(0.2f);
    animation->setLoops(2);
    show(Sprite::create())->runAction(Animate::create(animation));
    step(0.1f);
    for (const char* name : {"1.png", "2.png", "1.png", "2.png", "2.png"}) {
        EXPECT_TRUE(showsSprite(name));
        step(0.2f);
    }
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItDiffers) {
    Director* director = Director::getInstance();
    Label* label = show(Label::createWithTTF("12", kTestFont, 20));
    LayerColor* away = show(LayerColor::create({255, 0, 0, 255}, {10, 10}), {-50, 0});
    EXPECT_TRUE(director->drawScene());

    label->setString("12");
    away->setPositionX(-40);
    step();
    EXPECT_FALSE(director->drawScene());
    label->setString("13");
    EXPECT_TRUE(director->drawScene());

    director->stopAnimation();
    label->setColor(kRed);
    EXPECT_FALSE(director->drawScene());
    director->startAnimation();
    EXPECT_TRUE(director->drawScene());
    EXPECT_FALSE(director->drawScene());
}

// A ring draws its sprite whether or not the sprite itself is hidden.
TEST_F(Drawing, AFrameIsDrawnWhenAHiddenSpriteThatARingDrawsChanges) {
    Director* director = Director::getInstance();
    Sprite* sprite = make<Sprite>(texture({"WR", "WR"}));
    show(ProgressTimer::create(sprite))->setPercentage(100);
    sprite->setVisible(false);
    EXPECT_TRUE(director->drawScene());
    sprite->setFlippedX(true);
    EXPECT_TRUE(director->drawScene());
    EXPECT_EQ(quadrants(), "RWRW");
}

TEST_F(Drawing, AFrameWhoseListingFailsIsListedAgain) {
    class Failing final : public Node {
    public:
        bool fails = false;

    protected:
        void draw(Canvas&, const AffineTransform&) override {
            if (std::exchange(fails, false)) throw std::runtime_error("no room");
        }
    };
    Director* director = Director::getInstance();
    Failing* failing = show(make<Failing>());
    Label* label = show(Label::createWithTTF("12", kTestFont, 20));
    EXPECT_TRUE(director->drawScene());

    failing->fails = true;
    label->setString("13");
    EXPECT_ANY_THROW(director->drawScene());
    EXPECT_TRUE(director->drawScene());
}

TEST_F(Drawing, AStallIsNotMadeUp) {
    Node* node = show(Node::create(), {});
    node->runAction(MoveBy::create(10, {100, 0}));
    Director::getInstance()->update(30);
    EXPECT_LT(node->getPositionX(), 5);
}

TEST_F(Drawing, ResetLeavesNothingAlive) {
    Director::getInstance()->reset();
    const std::size_t before = Ref::liveCount();
    Director::getInstance()->setOpenGLView(GLView::createHeadless());
    Director::getInstance()->runWithScene(Scene::create());
    show(Sprite::create(writeImage("a.png", {4, 4})))->runAction(MoveBy::create(10, {100, 0}));
    Director::getInstance()->drawScene();
    Director::getInstance()->reset();
    EXPECT_EQ(Ref::liveCount(), before);
}

}  // namespace
}  // namespace engine
