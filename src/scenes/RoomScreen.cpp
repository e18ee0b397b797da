#include "scenes/RoomScreen.h"

#include "core/OState.h"
#include "core/Send.h"
#include "model/OGame.h"
#include "model/ORoom.h"
#include "model/hosts/TablePopupHost.h"
#include "ui/Builders.h"
#include "ui/Loading.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PathId kListFrame{33};
constexpr Vec2 kBoardListPosition{49, 59};
constexpr Vec2 kDropDownPosition{645, 55};

constexpr float kNotificationsX = 595;
constexpr Vec2 kGiftCodePosition{670, 420};

constexpr PathId kNewBoardButton{186};
constexpr Vec2 kNewBoardPosition{267, 7};
constexpr PathId kPlayNowButton{188};
constexpr Vec2 kPlayNowPosition{406, 7};
constexpr std::array kRoomKindButtons{PathId{189}, PathId{190}, PathId{191}};
constexpr Vec2 kRoomKindPosition{649, 7};

// The last digit of a room's id is its kind. Kinds without a button of their own get the first one.
int roomKindIndex(int roomId) {
    const int index = roomId % 10 - 1;
    return index >= 0 && index < std::ssize(kRoomKindButtons) ? index : 0;
}

}  // namespace

RoomScreen::RoomScreen() {
    Utils::createSprite(this, kListFrame, {}, anchor::kBottomLeft);
    boardList_ = add<BoardList>(BoardItem2::ClickHandler{this, &RoomScreen::onBoardClicked});
    boardList_->setPosition(kBoardListPosition);

    // It keeps touches on it from the tables below, and a tap on it beside the rooms, or Escape, closes it.
    // The drag that scrolls the rooms is no tap, so it leaves the list open.
    dropDown_ = add<LayerOption>(ClickCallback{this, &RoomScreen::toggleDropDown}, RoomList::kSize,
                                 PressPolicy::Reach::NearPress);
    dropDown_->setPosition(kDropDownPosition);
    closeDropDown();
    roomList_ = dropDown_->add<RoomList>(Callback<>{this, &RoomScreen::onRoomRequested});

    buildTopBar([] { OGame::getInstance()->requestLeaveRoom(); });
    if (!OState::getInstance()->isMiniGameMode()) {
        addNotificationsButton(kNotificationsX);
        addGiftCodeButton(kGiftCodePosition);
    }
    buildBottomBar();
}

void RoomScreen::buildBottomBar() {
    Utils::createButton(this, kNewBoardButton, kNewBoardPosition,
                        [] { TablePopupHost::get().openNewBoard(); });
    Utils::createButton(this, kPlayNowButton, kPlayNowPosition, [] { send(Command::Request37); });
    for (std::size_t kind = 0; kind < kRoomKindButtons.size(); ++kind) {
        roomKindButtons_[kind] = Utils::createButton(this, kRoomKindButtons[kind], kRoomKindPosition,
                                                     {this, &RoomScreen::toggleDropDown});
    }
}

void RoomScreen::resetLayers() {
    closeDropDown();
    refreshPanel();
    roomList_->reloadRooms();
    refreshRoom();
}

void RoomScreen::refreshRoom() {
    selectTab(ORoom::getInstance()->roomId);
    roomList_->markCurrentRoom();
    boardList_->reloadBoards();
}

void RoomScreen::selectTab(int roomId) {
    for (engine::Node* button : roomKindButtons_) button->setVisible(false);
    roomKindButtons_[roomKindIndex(roomId)]->setVisible(true);
}

void RoomScreen::toggleDropDown() {
    dropDown_->setVisible(!dropDown_->isVisible());
}

void RoomScreen::onRoomRequested() {
    closeDropDown();
    Loading::show(boardList_, boardList_->getContentSize());
}

void RoomScreen::onBoardClicked(const OResumeBoard& board) {
    if (board.password.empty()) {
        ORoom::getInstance()->requestJoinBoard(board.boardId);
        Loading::showOnScene();
        return;
    }
    if (!passwordBox_) passwordBox_ = make<PasswordBox>();
    passwordBox_->setBoard(board.boardId, PasswordBox::kNoSeat, board.password);
    passwordBox_->showOnScene();
}

}  // namespace kovrane
