#include "popups/common/PageRow.h"

#include <cstdint>
#include <limits>

#include "core/ComposeText.h"
#include "model/NativeInput.h"
#include "ui/ButtonBuilders.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr PathId kPreviousButton{182};
constexpr PathId kNextButton{183};
constexpr float kMargin = 10;
constexpr float kArrowHeight = 48;

constexpr int kPageField = 0;
constexpr int kMaxDigits = 20;

}  // namespace

PageRow::PageRow(const Layout& layout, int page, Request requestPage)
    : page_(page), firstNumber_(layout.firstNumber), requestPage_(std::move(requestPage)) {
    setContentSize(layout.size);

    const std::string number = std::to_string(std::int64_t{page} + firstNumber_);
    const Caption caption{composeText(TextId::Page, TextId::Space, number), color::kYellow};
    auto* label = Utils::createTextButton(this, caption, color::kYellow, {}, {this, &PageRow::askPageNumber});
    label->setPosition(layout.size.center() - label->getContentSize().center() - Vec2{layout.labelShift, 0});

    const float y = (layout.size.height - kArrowHeight) / 2;
    Utils::createButton(this, kPreviousButton, {kMargin, y}, {this, &PageRow::onPrevious});
    Utils::createButton(this, kNextButton, {layout.size.width - kMargin - layout.rightInset, y},
                        {this, &PageRow::onNext});
}

void PageRow::onPrevious() {
    if (page_ > 0) requestPage_(page_ - 1);
}

void PageRow::onNext() {
    if (page_ < std::numeric_limits<int>::max()) requestPage_(page_ + 1);
}

void PageRow::askPageNumber() {
    EditTextBox::getInstance()->open(this, kPageField, kMaxDigits, {},
                                     composeText(TextId::Page, TextId::Colon));
}

void PageRow::onText(int field, const std::string& text) {
    const int number = Utils::stringToInt(text);
    if (field != kPageField || number < firstNumber_) return;
    if (const int page = number - firstNumber_; page != page_) requestPage_(page);
}

}  // namespace kovrane
