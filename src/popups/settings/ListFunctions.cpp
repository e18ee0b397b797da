#include "popups/settings/ListFunctions.h"

#include "core/OState.h"
#include "core/RText.h"
#include "model/OPlayerInfo.h"
#include "popups/common/TitledBox.h"
#include "protocol/Ongvit.h"

namespace kovrane {
namespace {

constexpr TextId kFriends{398};
constexpr TextId kRanking{401};
constexpr int kFirstRankingKind = 1;

constexpr Size kSize{300, 104};
constexpr int kColumns = 2;
constexpr Vec2 kFirstEntry{0, 56};
constexpr Size kEntryPitch{160, 54};

}  // namespace

ListFunctions::ListFunctions(Place place, Callback<> onChosen) : onChosen_(std::move(onChosen)) {
    setContentSize(kSize);
    const OState& state = *OState::getInstance();
    const bool maySeeShop = state.zeroPointsAccess || OPlayerInfo::getInstance()->paymentScore > 0;
    if (state.friendsEnabled) addEntry(getText(kFriends), &onFriends);
    if (state.functionItem8Enabled) addEntry(getText(kRanking), &onRanking);
    if (state.paymentEnabled) addEntry("Top up", &onPayment);
    if (place == Place::Lobby && state.shopEnabled && maySeeShop) addEntry("Shop", &onShop);
}

void ListFunctions::addEntry(const std::string& caption, void (*open)()) {
    const int index = static_cast<int>(getChildren().size());
    const int row = index / kColumns;
    const Vec2 offset{index % kColumns * kEntryPitch.width, -row * kEntryPitch.height};
    const auto choose = [this, open] {
        const RefPtr<ListFunctions> keepAlive = this;
        onChosen_();
        open();
    };
    addCaptionedButton(this, caption, kFirstEntry + offset, {this, choose});
}

void ListFunctions::onFriends() {
    const OPlayerInfo& user = *OPlayerInfo::getInstance();
    Ongvit::getInstance()->getFriendList(user.userId, user.userName, 0);
}

void ListFunctions::onRanking() {
    Ongvit::getInstance()->getRanking(kFirstRankingKind, GameType::None, 0);
}

void ListFunctions::onPayment() {
    Ongvit::getInstance()->openPayment();
}

void ListFunctions::onShop() {
    Ongvit::getInstance()->openShop();
}

}  // namespace kovrane
