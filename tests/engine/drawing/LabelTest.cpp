#include "engine/Label.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Labels : public EngineTest {
protected:
    static constexpr float kSize = 20;

    static Size measure(std::string_view text, float width = 0) {
        return measureText(text, kTestFont, kSize, width);
    }

    struct Ink {
        Rect bounds;  // in design units
        float solidShare;
    };

    static Ink inkIn(Size window) {
        const RefPtr<Image> frame = render(window);
        Vec2 low{1e6, 1e6}, high;
        float touched = 0, solid = 0;
        for (int y = 0; y < frame->getHeight(); ++y) {
            for (int x = 0; x < frame->getWidth(); ++x) {
                const int level = frame->getPixel(x, y).r;
                if (level < 16) continue;
                ++touched;
                solid += level > 240;
                const Vec2 point{(x + 0.5f) / window.width * 800, (1 - (y + 0.5f) / window.height) * 480};
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {{low, {high.x - low.x, high.y - low.y}}, solid / touched};
    }
};

TEST_F(Labels, SizeCountsBlanksAndLineFeedsAndIsNothingWhenEmpty) {
    Label* label = Label::createWithTTF("ab", kTestFont, kSize);
    const Size plain = label->getContentSize();
    EXPECT_EQ(plain, measure("ab"));
    label->setString("ab ");
    EXPECT_GT(label->getContentSize().width, plain.width);
    label->setString("ab\n");
    EXPECT_EQ(label->getContentSize(), Size(plain.width, 2 * plain.height));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(Label::createWithTTF("ab", "missing.ttf", kSize)->getContentSize(), Size());
}

TEST_F(Labels, WrapsAtWordsAndSplitsOnlyWhatCannotFit) {
    const float width = measure("một hai").width;
    const float line = measure("x").height;
    const std::vector<std::pair<std::string, int>> cases{{"một hai", 1},    {"một hai   ", 1},
                                                         {"một hai ba", 2}, {"một mộtmột một", 3},
                                                         {"mộtmộtmột", 2},  {"a\n\nb", 3}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(measure(text, width), Size(width, lines * line)) << text;
    EXPECT_EQ(measure("abc", 1).height, 3 * line);

    Label* boxed = Label::createWithTTF("a\nb\nc", kTestFont, kSize, {width, 2.5f * line});
    EXPECT_EQ(boxed->getStringNumLines(), 2);
    EXPECT_EQ(boxed->getContentSize(), boxed->getDimensions());
}

TEST_F(Labels, TextKeepsItsPlaceAndGetsSharperInALargerWindow) {
    auto* label = scene()->add<Label>("HELLO", kTestFont, kSize, Size{300, 100}, TextHAlignment::Right,
                                      TextVAlignment::Bottom);
    label->setPosition({400, 240});
    const Ink small = inkIn(kDesignSize);
    const Ink large = inkIn({2400, 1200});
    for (const Ink& ink : {small, large}) {
        EXPECT_NEAR(ink.bounds.getMinX(), 550 - measure("HELLO").width, 3);
        EXPECT_NEAR(ink.bounds.getMaxX(), 550, 3);
        EXPECT_NEAR(ink.bounds.getMinY(), 195, 2);
        EXPECT_NEAR(ink.bounds.size.height, 14, 2);
    }
    EXPECT_GT(large.solidShare, 0.6f);
}

TEST_F(Labels, StackedAccentsRiseAboveTheLineWithoutMovingTheLetter) {
    Label* label = scene()->add<Label>("A", kTestFont, 60);
    label->setPosition({400, 240});
    const Rect plain = inkIn(kDesignSize).bounds;
    label->setString("Ẳ");
    const Rect accented = inkIn(kDesignSize).bounds;
    EXPECT_EQ(accented.getMinY(), plain.getMinY());
    EXPECT_GT(accented.getMaxY(), worldBox(label).getMaxY());
}

TEST_F(Labels, HostileTextIsDrawnSafely) {
    using namespace std::string_literals;
    scene()
        ->add<Label>("\xFF\0\xE1\xBB😀\u0301"s + std::string(20000, 'W'), kTestFont, kSize)
        ->setAnchorPoint({});
    EXPECT_GT(inkIn(kDesignSize).bounds.getMaxX(), 790);
}

}  // namespace
}  // namespace engine
