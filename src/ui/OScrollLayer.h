#pragma once

#include "core/Types.h"
#include "engine/Layer.h"

namespace kovrane {

// Screen-sized pages side by side, which follow a horizontal drag and snap to a whole page.
class OScrollLayer : public engine::Layer {
public:
    // Neighbouring pages overlap by `widthOffset`.
    OScrollLayer(engine::Vector<engine::Layer> pages, float widthOffset);
    static OScrollLayer* create(engine::Vector<engine::Layer> pages, float widthOffset = 0) {
        return make<OScrollLayer>(std::move(pages), widthOffset);
    }

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    int getCurrentPage() const { return currentPage_; }
    // Ignored for a page that does not exist.
    void moveToPage(int page);

    void addPage(engine::Layer* page) { addPage(page, getPageCount()); }
    void addPage(engine::Layer* page, int index);
    void removePage(engine::Layer* page);
    void removePageAt(int index);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void layOutPages();
    int clampPage(int page) const;

    engine::Vector<engine::Layer> pages_;
    float pageWidth_;
    int currentPage_ = 0;
    float startX_ = 0;
    bool sliding_ = false;
};

}  // namespace kovrane
