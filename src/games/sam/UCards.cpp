#include "games/sam/UCards.h"

#include "core/CardImages.h"
#include "core/RText.h"
#include "games/table/TableLayout.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr float kSpacing = 32;
constexpr float kCaptionHeight = 40;
constexpr TextId kBlankCaption{1};
constexpr Color3B kCaptionColor{255, 234, 56};
constexpr int kCaptionSize = 24;

}  // namespace

UCards::UCards(int slots) : cardHolder_(add<engine::Node>()) {
    const float width = (slots - 1) * kSpacing + kSmallCard.width;
    setContentSize({width, kCaptionHeight + kSmallCard.height});
    cardHolder_->setPosition({0, kCaptionHeight});
    caption_ = Utils::createLabel(this, getText(kBlankCaption), RFonts::kBold, kCaptionColor, kCaptionSize,
                                  {width / 2, 0}, {0.5f, 0});
}

void UCards::showCards(const std::string& caption, const CardBytes& cards) {
    clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Utils::createSprite(cardHolder_, getCardImagePath(cards[i]), {i * kSpacing, 0}, anchor::kBottomLeft);
    }
    caption_->setString(caption);
    caption_->setVisible(true);
}

void UCards::clear() {
    cardHolder_->removeAllChildren();
    caption_->setVisible(false);
}

}  // namespace kovrane
