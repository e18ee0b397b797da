#include "tests/support/CoreTest.h"
#include "ui/Builders.h"
#include "ui/CountBadge.h"

namespace kovrane {
namespace {

using Pictures = CoreTest;

TEST_F(Pictures, ASizedSpriteCoversExactlyItsSizeAroundItsAnchor) {
    const engine::Sprite* sprite = Utils::createSpriteWithSize(rootLayer(), writeImage("a.png", {100, 50}),
                                                               {200, 25}, {400, 240}, anchor::kCenter);
    EXPECT_EQ(worldBox(sprite), Rect(300, 227.5, 200, 25));
}

TEST_F(Pictures, AFrameKeepsItsCornersEvenWhereTheyDoNotFit) {
    OSprite9P* frame = Utils::createSprite9(rootLayer(), writeImage("a.png", {100, 60}), {20, 20, 60, 20},
                                            {200, 100}, {10, 10}, anchor::kBottomLeft);
    frame->setColor(color::kRed);
    EXPECT_EQ(pixelAt({205, 105}), color::kRed);

    frame->build({30, 100});
    EXPECT_EQ(worldBox(frame), Rect(10, 10, 30, 100));
    EXPECT_EQ(visibleSprites().at(0).box, Rect(10, 10, 40, 100));
}

TEST_F(Pictures, ABadgeShowsOnlyAPositiveCount) {
    auto* badge = rootLayer()->add<CountBadge>(CountBadge::Look{.icon = PathId::CloseButton});
    for (const int count : {12, 0, 1, -1}) {
        badge->setCount(count);
        EXPECT_EQ(shows(PathId::CloseButton), count > 0);
        EXPECT_EQ(showsText(std::to_string(count)), count > 0);
    }
}

}  // namespace
}  // namespace kovrane
