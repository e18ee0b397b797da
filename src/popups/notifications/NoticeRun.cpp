#include "popups/notifications/NoticeRun.h"

#include <cmath>

#include "engine/ScrollView.h"
#include "protocol/Ongvit.h"
#include "ui/LabelBuilders.h"

namespace kovrane {
namespace {

constexpr Size kSize{580, 26};
constexpr float kUnitsPerSecond = 50;
constexpr float kGap = 10;
constexpr int kMaxLabels = 6;
constexpr Color3B kTextColor{165, 165, 165};
constexpr int kFontSize = 18;
constexpr float kTextY = 16;

float endOf(const engine::Node& label) {
    return label.getPosition().x + label.getContentSize().width;
}

}  // namespace

NoticeRun::NoticeRun() {
    setContentSize(kSize);
    // The view only clips: its content is as large as itself, so it cannot be dragged.
    auto* window = add<engine::ScrollView>(kSize);
    window->setContentSize(kSize);
    labels_ = window->add<engine::Node>();
}

void NoticeRun::onEnter() {
    Node::onEnter();
    schedule(&NoticeRun::step);
}

void NoticeRun::step(float seconds) {
    const engine::Vector<Node> labels = labels_->getChildren();
    for (Node* label : labels) {
        label->setPosition(label->getPosition() - Vec2{kUnitsPerSecond * seconds, 0});
        if (endOf(*label) < 0) label->removeFromParent();
    }

    const std::vector<std::string>& lines = Ongvit::getInstance()->messageLines;
    while (!lines.empty() && labels_->getChildrenCount() < kMaxLabels) {
        if (nextLine_ >= lines.size()) nextLine_ = 0;
        Utils::createLabel(labels_, " [" + lines[nextLine_++] + "]   -", RFonts::kRegular, kTextColor,
                           kFontSize, {nextX(), kTextY}, anchor::kLeft);
    }
}

float NoticeRun::nextX() const {
    const float end = labels_->getChildren().empty() ? 0 : endOf(*labels_->getChildren().back());
    return end > kSize.width ? std::floor(end + kGap) : kSize.width;
}

}  // namespace kovrane
