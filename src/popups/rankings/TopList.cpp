#include "popups/rankings/TopList.h"

#include <algorithm>

#include "core/ComposeText.h"
#include "popups/common/Avatar.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/Placement.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr Rect kFrame{40, 49, 721, 281};
constexpr PageRow::Layout kPageRow{.size = {701, 54}, .labelShift = 25, .rightInset = 84};
constexpr float kPageRowX = 30;
constexpr std::int64_t kPlacesPerPage = 10;

constexpr PathId kFirstMedal{401};
constexpr int kMedals = 3;
constexpr Vec2 kMedalPosition{13, 16};
constexpr Color3B kPlaceColor{255, 222, 23};
constexpr Vec2 kPlaceCenter{33, 27};

constexpr float kAvatarDiameter = 45;
constexpr Vec2 kAvatarCenter{103.5f, 27.5f};
constexpr PathId kAvatarRing{400};
constexpr Vec2 kNamePosition{161, 27};

constexpr PathId kLevelPlate{49};
constexpr Vec2 kLevelPlatePosition{78, 3};
constexpr TextId kLevelTitle{518};
constexpr Color3B kLevelColor{235, 181, 91};
constexpr Vec2 kLevelCenter{98, 10};

constexpr PathId kCoin{404};
constexpr Vec2 kCoinPosition{556, 15};
constexpr Color3B kMoneyColor{232, 163, 44};
constexpr Vec2 kMoneyEnd{692, 27};

}  // namespace

TopList::TopItem::TopItem(std::int64_t place, const OFrioend& player)
    : PlateRow(Look{}), userId_(player.userId) {
    addPlace(place);
    applyScreenScale(*add<Avatar>(player.avatarId, kAvatarDiameter, kAvatarCenter));
    applyScreenScale(*Utils::createSprite(this, kAvatarRing, kAvatarCenter, anchor::kCenter));
    Utils::createLabel(this, player.name, RFonts::kRegular, color::kWhite, RFonts::kSize, kNamePosition,
                       anchor::kLeft);

    Utils::createSprite(this, kLevelPlate, kLevelPlatePosition, anchor::kBottomLeft);
    const int level = Utils::getLevelFromList(player.levelScore);
    Utils::createLabel(this, composeText(kLevelTitle, TextId::Space, level), RFonts::kRegular, kLevelColor,
                       RFonts::kSize - 9, kLevelCenter, anchor::kCenter);

    engine::Sprite* coin = Utils::createSprite(this, kCoin, kCoinPosition, anchor::kBottomLeft);
    const engine::Label* money = Utils::createLabel(
        this, composeText(Utils::formatMoney(player.money), TextId::Space, TextId::MoneyUnit),
        RFonts::kRegular, kMoneyColor, RFonts::kSize, kMoneyEnd, anchor::kRight);
    // A long amount pushes the coin aside.
    constexpr float kGap = 6;
    const float clear = kMoneyEnd.x - money->getContentSize().width - kGap - coin->getContentSize().width;
    coin->setPosition({std::min(kCoinPosition.x, clear), kCoinPosition.y});
}

void TopList::TopItem::addPlace(std::int64_t place) {
    if (place >= 1 && place <= kMedals) {
        Utils::createSprite(this, kFirstMedal + static_cast<int>(place - 1), kMedalPosition,
                            anchor::kBottomLeft);
    } else {
        Utils::createLabel(this, std::to_string(place), RFonts::kRegular, kPlaceColor, RFonts::kSize + 4,
                           kPlaceCenter, anchor::kCenter);
    }
}

TopList::TopList() : PagedList(kFrame, kPageRowX) {}

void TopList::setData(int kind, const std::vector<OFrioend>& players, int page) {
    clearRows();
    std::int64_t place = page * kPlacesPerPage;
    for (const OFrioend& player : players)
        addRow(make<TopItem>(++place, player), {this, &TopList::onRowClicked});
    // Only the request for a ranking's first showing names a game.
    const auto request = [kind](int wanted) {
        Ongvit::getInstance()->getRanking(kind, GameType::None, wanted);
    };
    finishPage(make<PageItem>(kPageRow, page, request));
}

void TopList::onRowClicked(ActionTouch* touch) {
    auto* row = touch->getNode<TopItem>();
    row->selectAlone();
    Ongvit::getInstance()->getPlayerDetail(row->getUserId());
}

}  // namespace kovrane
