#include "model/MoneyFigure.h"

#include "core/RPath0.h"
#include "engine/LabelAtlas.h"

namespace kovrane {
namespace {

constexpr int kGlyphWidth = 19;
constexpr int kGlyphHeight = 28;
constexpr char kFirstGlyph = '+';
constexpr int kZOrder = 3;

}  // namespace

engine::LabelAtlas* createMoneyFigure(engine::Node* parent, Vec2 anchor) {
    auto* figure = engine::LabelAtlas::create("0", imagePath(PathId::MoneyDigits), kGlyphWidth, kGlyphHeight,
                                              kFirstGlyph);
    figure->setAnchorPoint(anchor);
    figure->setColor(color::kYellow);
    parent->addChild(figure, kZOrder);
    return figure;
}

}  // namespace kovrane
