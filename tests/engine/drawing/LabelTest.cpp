#include "engine/Label.h"

#include "engine/Utf8.h"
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

TEST_F(Labels, AGrowingTextMeasuresAsEachOfItsBeginningsWould) {
    TextMeasure growing(kTestFont, kSize);
    for (const std::string_view text : {"Xin chào 😀", "ab\n\nlonger\nx", "\xFF\xE1\xBB\t!"}) {
        growing.clear();
        EXPECT_EQ(growing.size(), Size());
        for (std::size_t end = 0; end < text.size();) {
            const std::size_t start = end;
            end = utf8::next(text, end);
            growing.add(text.substr(start, end - start));
            EXPECT_EQ(growing.size(), measure(text.substr(0, end))) << text.substr(0, end);
        }
    }
    TextMeasure missing("missing.ttf", kSize);
    missing.add("ab");
    EXPECT_EQ(missing.size(), Size());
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

// Only drawing reads the pieces of a label, which are made when it is drawn from the lines broken at its last
// change: one changed over and over, before and after it is drawn, draws as one made at once with what it
// ended with.
TEST_F(Labels, ALabelChangedBeforeAndAfterItIsDrawnDrawsWhatItEndedWith) {
    auto* made = scene()->add<Label>("HELLO", kTestFont, kSize, Size{300, 100}, TextHAlignment::Right,
                                     TextVAlignment::Bottom);
    made->setPosition({400, 240});
    const Ink once = inkIn(kDesignSize);
    made->removeFromParent();

    auto* changed = scene()->add<Label>("W", kTestFont, kSize);
    changed->setPosition({400, 240});
    changed->setString("HELLO WORLD\nAGAIN");
    inkIn(kDesignSize);
    changed->setDimensions({300, 100});
    changed->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    changed->setString("HELLO");
    const Ink later = inkIn(kDesignSize);
    EXPECT_EQ(later.bounds.origin.x, once.bounds.origin.x);
    EXPECT_EQ(later.bounds.origin.y, once.bounds.origin.y);
    EXPECT_EQ(later.bounds.size.width, once.bounds.size.width);
    EXPECT_EQ(later.solidShare, once.solidShare);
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

// The pixels of a label at the middle of the window, in a colour that white ink never takes on.
class FallbackLabels : public Labels {
protected:
    static constexpr Color3B kGreen{0, 255, 0};
    static constexpr float kFallbackSize = 40;

    static float widthOf(std::string_view text) { return measureText(text, kTestFont, kFallbackSize).width; }

    RefPtr<Image> picture(const std::string& text) {
        label->setString(text);
        return render(kDesignSize * 1.5f);
    }

    static int differingPixels(const Image& first, const Image& second) {
        int differing = 0;
        for (int y = 0; y < first.getHeight(); ++y) {
            for (int x = 0; x < first.getWidth(); ++x) {
                const Color4B one = first.getPixel(x, y), other = second.getPixel(x, y);
                differing += std::abs(one.r - other.r) + std::abs(one.g - other.g) > 96;
            }
        }
        return differing;
    }

    // Pixels with much red in them, and the rows between the highest and lowest of them.
    static std::pair<int, int> redPixelsAndRows(const Image& image) {
        int red = 0, top = image.getHeight(), bottom = 0;
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                if (image.getPixel(x, y).r < 150) continue;
                ++red;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return {red, red ? bottom - top + 1 : 0};
    }

    Label* label = [] {
        auto* made = scene()->add<Label>("", kTestFont, kFallbackSize);
        made->setPosition({400, 240});
        made->setColor(kGreen);
        return made;
    }();
};

TEST_F(FallbackLabels, WhatTheFontLacksComesFromTheSystemsFacesAndEmojiKeepTheirColours) {
    // No face has this one, so it shows the sign for a missing character.
    const RefPtr<Image> missing = picture("\U0010FFFD");
    ASSERT_GT(differingPixels(*missing, *picture("")), 100);
    // The bold mathematical A is in none of the preferred faces, only in others that the system has.
    for (const std::string text : {"😀", "中", "ก", "한", "★", "𝐀"}) {
        const RefPtr<Image> drawn = picture(text);
        EXPECT_GT(differingPixels(*drawn, *picture("")), 100) << text;
        EXPECT_GT(differingPixels(*drawn, *missing), 100) << text;
    }

    // The letters take the label's colour and the emoji keeps its own, at the height of the line.
    EXPECT_EQ(redPixelsAndRows(*picture("Xin chào")).first, 0);
    const auto [red, rows] = redPixelsAndRows(*picture("Xin chào 😀"));
    EXPECT_GT(red, 400);
    EXPECT_NEAR(rows / 1.5f, label->getLineHeight(), 0.25f * label->getLineHeight());
    EXPECT_NEAR(label->getContentSize().width, widthOf("Xin chào ") + widthOf("😀"), 0.01f);
    EXPECT_GT(widthOf("😀"), 0.8f * kFallbackSize);

    // What only steers its neighbours is neither drawn nor measured.
    const RefPtr<Image> thumb = picture("👍");
    EXPECT_EQ(differingPixels(*picture("👍\uFE0F\u200D"), *thumb), 0);
    EXPECT_EQ(label->getContentSize().width, widthOf("👍"));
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
