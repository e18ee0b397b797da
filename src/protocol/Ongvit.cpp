#include "protocol/Ongvit.h"

#include <algorithm>

#include "core/OSocket.h"
#include "core/OState.h"
#include "model/ChatView.h"
#include "model/MessageBox.h"
#include "model/OChat.h"
#include "model/hosts/CommerceHost.h"
#include "ui/CurrentPopup.h"

namespace kovrane {
namespace {

void sayWhyTheShopIsClosed(const OState& state) {
    constexpr TextId kOpensAt{53}, kOClock{54};
    const auto isHour = [](int hour) { return hour >= 0 && hour <= 24; };
    if (isHour(state.hourWindowStart) && isHour(state.hourWindowEnd)) {
        showMessageBox(kOpensAt, state.hourWindowStart, kOClock);
    } else {
        showMessageBox(TextId::FeatureUnavailable);
    }
}

}  // namespace

void Ongvit::clearData() {
    gameList.clear();
    invitationQueue.clear();
    shopTypes.clear();
    dailyBonuses.clear();
    // This drops the current popup too, which a reply would otherwise bring back with what was typed into it.
    clearHistory();
    OChat::reset();
}

void Ongvit::connect() {
    OSocket::getInstance()->connect();
}

void Ongvit::reconnect() {
    OSocket::reconnect();
}

const GameListEntry* Ongvit::findGame(GameType gameType) const {
    const auto found = std::ranges::find(gameList, gameType, &GameListEntry::gameType);
    return found == gameList.end() ? nullptr : &*found;
}

const OShopType* Ongvit::findShopType(int typeId) const {
    const auto found = std::ranges::find(shopTypes, typeId, &OShopType::typeId);
    return found == shopTypes.end() ? nullptr : &*found;
}

void Ongvit::showChatWindow() {
    ChatView::get().show();
}

void Ongvit::showPrivateChat(OPrivateChat conversation) {
    OChat::getInstance()->addPrivateChat(std::move(conversation), true);
    showChatWindow();
}

void Ongvit::openPayment() {
    // The answer opens the popup.
    if (payments.empty() || paymentPromotions.empty()) return getPaymentOptions();
    CommerceHost::get().showPayment();
}

void Ongvit::openShop() {
    const OState& state = *OState::getInstance();
    if (!state.shopEnabled) return sayWhyTheShopIsClosed(state);
    if (shopTypes.empty()) return getShopTypes();
    const OShopType& first = shopTypes.front();
    if (!first.items || first.items->empty()) return getShopItems(first.typeId);
    CommerceHost::get().showShop(first.typeId);
}

bool Ongvit::addHistoryIfNew(const OHistory& entry) {
    if (!history.empty() && history.back() == entry) return true;
    history.push_back(entry);
    return false;
}

bool Ongvit::goBack() {
    if (history.size() < 2) return false;
    history.pop_back();
    history.back().execute();
    return true;
}

bool Ongvit::closeCurrentPopup() {
    return CurrentPopup::tryCloseAndRequest();
}

void Ongvit::clearHistory() {
    history.clear();
    CurrentPopup::clear();
}

}  // namespace kovrane
