#include "ui/OScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"

namespace kovrane {
namespace {

constexpr float kSlideDistance = 30;
constexpr float kPageTurnDistance = 100;
constexpr float kSnapSeconds = 0.3f;

}  // namespace

OScrollLayer::OScrollLayer(engine::Vector<engine::Layer> pages, float widthOffset)
    : pages_(std::move(pages)), pageWidth_(kDesignSize.width - widthOffset) {
    setContentSize(kDesignSize);
    listenForTouches(Touches::PassOn);
    layOutPages();
}

void OScrollLayer::layOutPages() {
    for (int index = 0; engine::Layer * page : pages_) {
        page->setAnchorPoint(anchor::kBottomLeft);
        page->setContentSize(kDesignSize);
        page->setPosition({index++ * pageWidth_, 0});
        if (page->getParent() != this) addChild(page);
    }
}

int OScrollLayer::clampPage(int page) const {
    return std::clamp(page, 0, std::max(getPageCount() - 1, 0));
}

void OScrollLayer::moveToPage(int page) {
    if (page < 0 || page >= getPageCount()) return;
    currentPage_ = page;
    stopAllActions();
    runAction(engine::MoveTo::create(kSnapSeconds, {-page * pageWidth_, 0}));
}

void OScrollLayer::addPage(engine::Layer* page, int index) {
    pages_.emplace(pages_.begin() + std::clamp(index, 0, getPageCount()), page);
    layOutPages();
    moveToPage(currentPage_);
}

void OScrollLayer::removePage(engine::Layer* page) {
    removeChild(page);
    std::erase(pages_, page);
    layOutPages();
    currentPage_ = clampPage(currentPage_);
    moveToPage(currentPage_);
}

void OScrollLayer::removePageAt(int index) {
    if (index >= 0 && index < getPageCount()) removePage(pages_[index]);
}

bool OScrollLayer::onTouchBegan(const engine::Touch& touch) {
    startX_ = touch.getLocation().x;
    sliding_ = false;
    return true;
}

void OScrollLayer::onTouchMoved(const engine::Touch& touch) {
    const float x = touch.getLocation().x;
    if (!sliding_) {
        if (std::abs(x - startX_) < kSlideDistance) return;
        sliding_ = true;
        startX_ = x;
        stopAllActions();
    }
    const float lastPageX = -clampPage(getPageCount()) * pageWidth_;
    setPosition({std::clamp(-currentPage_ * pageWidth_ + x - startX_, lastPageX, 0.0f), 0});
}

void OScrollLayer::onTouchEnded(const engine::Touch& touch) {
    const float distance = touch.getLocation().x - startX_;
    int page = currentPage_;
    if (std::abs(distance) >= kPageTurnDistance) {
        page = static_cast<int>(std::lround(-getPositionX() / pageWidth_));
        if (page == currentPage_) page += distance < 0 ? 1 : -1;
    }
    moveToPage(clampPage(page));
}

}  // namespace kovrane
