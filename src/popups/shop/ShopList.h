#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "model/records/Shop.h"
#include "popups/common/SelectableRow.h"

namespace kovrane {

// The page of the shop that shows one type's articles: a grid of pictures to buy from, or the order form.
class ShopList : public OList {
public:
    // An article's picture, which fades under a touch.
    class ShopItem : public SelectableRow {
    public:
        explicit ShopItem(OShopItem article);

        const OShopItem& getArticle() const { return article_; }

    private:
        void showPicture(engine::Sprite* picture);
        void updateLook() override;

        OShopItem article_;
        RefPtr<engine::Sprite> picture_;
    };

    ShopList();

    void setData(const OShopType& type);

private:
    void buildGrid(const std::vector<OShopItem>& articles);
    void onItemClick(ActionTouch* touch);
    static void onBuyConfirm(const OShopItem& article);

    RefPtr<engine::Node> orderPanel_;
};

}  // namespace kovrane
