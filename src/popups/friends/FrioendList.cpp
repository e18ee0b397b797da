#include "popups/friends/FrioendList.h"

#include "core/RPath0.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/TablePopupHost.h"
#include "popups/common/Avatar.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/OPopup.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr Rect kFrame{49, 68, 701, 295};
constexpr PlateRow::Look kRowLook{.size = {701, 99}, .plain = PathId{4}, .lit = PathId{5}};

constexpr PathId kNamePlate{30};
constexpr Vec2 kNamePlatePosition{85, 10};
constexpr float kAvatarDiameter = 78;
constexpr Vec2 kAvatarCenter{62, 50};
constexpr Color3B kNameColor{165, 165, 165};
constexpr Vec2 kNamePosition{111, 42};
constexpr Color3B kMoneyColor{255, 204, 0};
constexpr Vec2 kMoneyPosition{118, 23};
constexpr PathId kLevelRule{286};
constexpr Vec2 kLevelRulePosition{196, 63};
constexpr Vec2 kLevelPosition{108, 62};
constexpr PathId kOnlineIcon{287};
constexpr PathId kOfflineIcon{288};
constexpr Vec2 kStatusPosition{701, 48};

constexpr Vec2 kFirstActionPosition{640, 5};
constexpr float kActionPitch = 75;
constexpr TextId kEndFriendshipWith{199};

PathId buttonOf(FriendAction action) {
    switch (action) {
        case FriendAction::Profile: return PathId{99};
        case FriendAction::Add: return PathId{101};
        case FriendAction::Remove: return PathId{103};
        case FriendAction::Chat: return PathId{98};
        case FriendAction::Invite: return PathId{100};
        case FriendAction::Mail: return PathId{102};
    }
    return PathId::Fallback;
}

void openInvitation(const OFrioend& player) {
    OPlayerInList guest;
    guest.copyFrom(player);
    TablePopupHost::get().openInvitePlay(guest);
}

}  // namespace

FrioendList::FrioendItem::FrioendItem(OFrioend player) : ActionRow(kRowLook), player_(std::move(player)) {
    Utils::createSprite(this, kNamePlate, kNamePlatePosition, anchor::kBottomLeft);
    add<Avatar>(player_.avatarId, kAvatarDiameter, kAvatarCenter);
    Utils::createLabel(this, player_.name, RFonts::kRegular, kNameColor, RFonts::kSize, kNamePosition,
                       anchor::kLeft);
    Utils::createLabel(this, composeText(Utils::formatMoney(player_.money), TextId::Space, TextId::MoneyUnit),
                       RFonts::kRegular, kMoneyColor, RFonts::kSize - 4, kMoneyPosition, anchor::kLeft);

    Utils::createSprite(this, kLevelRule, kLevelRulePosition, anchor::kLeft);
    const int level = Utils::getLevelFromList(player_.levelScore);
    Utils::createSprite(this, resolveResourcePath(composeText(getPath(PathId::LevelPrefix), level, ".png")),
                        kLevelPosition, anchor::kLeft);
    status_ = Utils::createSprite(this, player_.onlineState != 0 ? kOnlineIcon : kOfflineIcon,
                                  kStatusPosition, anchor::kRight);
}

FrioendList::FrioendList() : PagedList(kFrame, 0) {}

void FrioendList::setData(std::shared_ptr<Page> page) {
    page_ = std::move(page);
    clearRows();
    if (!page_) return restack();
    for (const OFrioend& player : page_->players)
        addRow(make<FrioendItem>(player), {this, &FrioendList::onRowClicked});
    finishPage(make<PageItem>(PageRow::Layout{.size = kRowLook.size}, page_->number,
                              PageRow::Request{this, &FrioendList::requestPage}));
}

void FrioendList::requestPage(int number) {
    if (page_->kind == Kind::Friends) {
        Ongvit::getInstance()->getFriendList(page_->userId, page_->name, number);
    } else {
        Ongvit::getInstance()->searchPlayer(page_->name, number);
    }
}

void FrioendList::onRowClicked(ActionTouch* touch) {
    layoutActions(*touch->getNode<FrioendItem>());
}

void FrioendList::layoutActions(FrioendItem& row) {
    const int ownUserId = OPlayerInfo::getInstance()->userId;
    const bool isOwnFriend = page_->kind == Kind::Friends && page_->userId == ownUserId;
    engine::Node* bar = row.openActionBar();
    Vec2 position = kFirstActionPosition;
    for (const FriendAction action : friendActions(row.getPlayer(), ownUserId, isOwnFriend)) {
        Utils::createButton(bar, buttonOf(action), position,
                            {this, [this, action, player = row.getPlayer()] { perform(action, player); }});
        position.x -= kActionPitch;
    }
}

// Chat, invitation and mail are offered only for a player who is online.
void FrioendList::perform(FriendAction action, const OFrioend& player) {
    Ongvit& protocol = *Ongvit::getInstance();
    OPlayerInfo& user = *OPlayerInfo::getInstance();
    const bool isUser = player.userId == user.userId;
    switch (action) {
        case FriendAction::Profile: return protocol.getPlayerDetail(player.userId);
        case FriendAction::Add:
            return protocol.sendFriendRequest(player.onlineState, player.userId, player.name);
        case FriendAction::Remove: return confirmRemoval(player);
        case FriendAction::Chat:
            if (isUser) return showMessageBox(TextId::CannotChatWithSelf);
            return protocol.showPrivateChat({player.userId, player.name, player.avatarId});
        case FriendAction::Invite:
            if (isUser) return showMessageBox(TextId::CannotInviteSelf);
            return openInvitation(player);
        case FriendAction::Mail:
            if (!isUser) user.sendRequest12(player.onlineState, player.name);
            return;
    }
}

// Another page may arrive while the question is open; the answer is still about the player whom it names.
void FrioendList::confirmRemoval(const OFrioend& player) {
    const auto remove = [this, page = page_, userId = player.userId] {
        Ongvit::getInstance()->sendFriendRequest146(userId);
        const auto isRemoved = [userId](const OFrioend& listed) { return listed.userId == userId; };
        std::erase_if(page->players, isRemoved);
        if (!page_ || page_->kind != Kind::Friends) return;
        std::erase_if(page_->players, isRemoved);
        removeRow(userId);
    };
    OPopup::createConfirm(nullptr, composeText(kEndFriendshipWith, player.name, "?"), {this, remove});
}

void FrioendList::removeRow(int userId) {
    for (FrioendItem* row : getRows<FrioendItem>()) {
        if (row->getPlayer().userId == userId) row->removeFromParent();
    }
    restack();
}

}  // namespace kovrane
