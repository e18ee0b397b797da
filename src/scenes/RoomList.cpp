#include "scenes/RoomList.h"

#include "core/RText.h"
#include "model/OChat.h"
#include "model/OGame.h"
#include "model/ORoom.h"
#include "ui/Builders.h"
#include "ui/OPopup.h"
#include "utils/GameTables.h"

namespace kovrane {
namespace {

constexpr PathId kFrame{84};
constexpr Vec2 kFramePosition{-2, -2};

constexpr Size kRowSize{151, 44};
constexpr PathId kRow{85};
constexpr PathId kRowSelected{86};
constexpr Vec2 kNamePosition{48, 16};
constexpr Color3B kNameColor{250, 250, 250};
constexpr int kFontSize = 20;

constexpr TextId kRoomIsFull{346};
constexpr int kFullLevel = 4;

bool isFull(const OResumeRoom& room) {
    return Utils::getOccupancyLevel(static_cast<float>(room.playerCount),
                                    static_cast<float>(room.capacity)) == kFullLevel;
}

void requestRoom(const OResumeRoom& room) {
    if (room.zoneId == ORoom::getInstance()->zoneId) {
        OGame::getInstance()->requestChangeRoom(room.roomId);
        OChat::getInstance()->clearChannels4To6();
    } else {
        OGame::getInstance()->requestEnterRoom(room.zoneId, room.roomId);
        OChat::getInstance()->clearChannels3To6();
    }
}

}  // namespace

RoomList::RoomItem::RoomItem(OResumeRoom room) : room_(std::move(room)) {
    setContentSize(kRowSize);
    background_ = Utils::createSprite(this, kRow, {}, anchor::kBottomLeft);
    Utils::createLabel(this, room_.name, RFonts::kRegular, kNameColor, kFontSize, kNamePosition,
                       anchor::kLeft);
}

void RoomList::RoomItem::updateLook() {
    background_->setTexture(ImageFile(isHighlighted() ? kRowSelected : kRow).load());
}

RoomList::RoomList(Callback<> onRoomRequested) : OList(kSize), onRoomRequested_(std::move(onRoomRequested)) {
    Utils::createSpriteWithZOrder(this, kFrame, kFramePosition, anchor::kBottomLeft, -1);
    reloadRooms();
}

void RoomList::reloadRooms() {
    clearRows();
    for (const OResumeZone& zone : OGame::getInstance()->zones) {
        for (const OResumeRoom& room : zone.rooms)
            addRow(make<RoomItem>(room), {this, &RoomList::onRoomClicked});
    }
    stackRows();
}

void RoomList::markCurrentRoom() {
    for (RoomItem* row : getRows<RoomItem>()) {
        row->setSelected(row->getRoom().roomId == ORoom::getInstance()->roomId);
    }
}

void RoomList::onRoomClicked(ActionTouch* touch) {
    RoomItem* row = touch->getNode<RoomItem>();
    row->setPressed(false);
    const OResumeRoom& room = row->getRoom();
    if (room.roomId == ORoom::getInstance()->roomId) return;
    if (isFull(room)) {
        OPopup::create(getText(kRoomIsFull));
        return;
    }
    requestRoom(room);
    onRoomRequested_();
}

}  // namespace kovrane
