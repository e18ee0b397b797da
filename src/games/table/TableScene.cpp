#include "games/table/TableScene.h"

#include <algorithm>

#include "core/CardImages.h"
#include "core/OState.h"
#include "games/table/SeatButtons.h"
#include "games/table/SeatMenu.h"
#include "games/table/TableMenu.h"
#include "games/table/TableTitles.h"
#include "model/OBoard.h"
#include "model/OChat.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/TablePopupHost.h"
#include "protocol/Ongvit.h"
#include "ui/ButtonBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr Vec2 kTableCenter{400, 237};
constexpr PathId kOwnerMark{385};

struct CornerButton {
    PathId image;
    Vec2 position;
};
constexpr CornerButton kLeaveButton{PathId::BackButton, {6, 422}};
constexpr CornerButton kMenuButton{PathId::SettingsButton, {750, 421}};
constexpr CornerButton kPaymentButton{PathId::PaymentButton, {60, 419}};
constexpr CornerButton kStaffButton{PathId::CloseButton, {672, 433}};
constexpr CornerButton kQuickChatButton{PathId{196}, {11, 121}};

constexpr int kChatInputTag = 0;

}  // namespace

TableScene::TableScene(OBoard& board, const TableLayout& layout) : board_(&board), layout_(layout) {
    for (int position = 0; position < std::ssize(layout.seats); ++position) {
        seats_.push_back(makeSeatView(position));
    }
    Utils::createSprite(this, layout.background, {0, 0}, anchor::kBottomLeft);
    Utils::createSprite(this, layout.tableImage, kTableCenter, anchor::kCenter);
    titles_ = add<TableTitles>(board, layout.seats);
    addCornerButtons();
}

SeatView TableScene::makeSeatView(int position) {
    const int views = static_cast<int>(layout_.seats.size());
    const SeatLayout& place = layout_.seats[position];
    SeatView seat{.position = position,
                  .side = sideOf(position, views),
                  .onLeftHalf = isOnLeftHalf(position, views),
                  .panel = make<PlayerCac>(),
                  .timer = add<OTimer>()};
    seat.panel->setCallback({this, [this, position] { onSeatPanelClicked(seats_[position]); }});
    seat.panel->setPosition(place.panel);
    seat.panel->setVisible(false);

    if (place.bubbleOpensLeft || seat.side == Side::Right) {
        seat.bubble = make<ChatPopup>(ChatPopup::Opens::Left, place.panel);
    } else {
        seat.bubble = make<ChatPopup>(ChatPopup::Opens::Right, place.panel + Vec2{PlayerCac::kSize.width, 0});
    }
    return seat;
}

void TableScene::addCornerButtons() {
    const auto addButton = [this](CornerButton button, void (TableScene::*onClick)()) {
        Utils::createButton(this, button.image, button.position, {this, onClick});
    };
    const OState& state = *OState::getInstance();
    addButton(kLeaveButton, &TableScene::onLeaveClicked);
    addButton(kMenuButton, &TableScene::onTableMenuClicked);
    if (state.paymentEnabled) addButton(kPaymentButton, &TableScene::onPaymentClicked);
    if (OPlayerInfo::getInstance()->isPrivileged()) addButton(kStaffButton, &TableScene::sendBoardCommand);
    if (state.chatEnabled) addButton(kQuickChatButton, &TableScene::onQuickChatClicked);
}

void TableScene::addSeatPanels() {
    for (const SeatView& seat : seats_) addChild(seat.panel);
}

void TableScene::addOwnerMark() {
    ownerMark_ = Utils::createSprite(this, kOwnerMark, {0, 0}, anchor::kCenter);
}

void TableScene::addSeatButtons() {
    seatButtons_ = add<SeatButtons>(layout_, Callback<int>{this, &TableScene::onSeatButtonClicked},
                                    Callback<>{this, &TableScene::onRequest82Clicked});
}

void TableScene::onExit() {
    board_->stop();
    CommonLayer::onExit();
}

void TableScene::onText(int tag, const std::string& text) {
    if (tag == kChatInputTag && !text.empty()) OChat::getInstance()->sendMessage(ChatChannel::Table, text);
}

void TableScene::resetTableView() {
    for (const SeatView& seat : seats_) {
        seat.panel->clear();
        seat.bubble->removeFromParent();
    }
    hideSeatMenu();
    control_->hideAll();
    clearRoundView();
}

void TableScene::clearRoundView() {
    for (const SeatView& seat : seats_) {
        if (seat.result) seat.result->hide();
    }
    control_->hideReady();
    clearGameView();
}

void TableScene::refreshSeatButtons() {
    std::vector<bool> taken;
    for (const SeatView& seat : seats_) taken.push_back(seat.panel->getPlayer() != nullptr);
    seatButtons_->refresh(taken, board_->seatCount, board_->getOwnPlayer() != nullptr);
}

void TableScene::refreshTitles() {
    titles_->refresh(*board_);
}

void TableScene::updateOwnerMark() {
    placeMark(*ownerMark_, board_->ownerId, Edge::Inner);
}

void TableScene::placeMark(engine::Node& mark, int userId, Edge edge) const {
    const OPlayer* player = board_->getPlayerById(userId);
    mark.setVisible(player != nullptr);
    if (!player) return;

    const SeatView& seat = seats_[relativePosition(player->seat, board_->getMySeat(), viewCount())];
    const Rect box = seat.box();
    const bool onRightEdge = seat.onLeftHalf == (edge == Edge::Inner);
    mark.setPosition({onRightEdge ? box.getMaxX() : box.getMinX(), box.center().y});
}

CardDeal* TableScene::flyCard(const ImageFile& image, const CardDeal::Pose& from, const CardDeal::Pose& to,
                              Callback<CardDeal*> onLanded, float durationMs) {
    CardDeal* flight = add<CardDeal>();
    flight->deal({image.createSprite()}, from, to, durationMs, std::move(onLanded));
    return flight;
}

CardDeal* TableScene::dealCard(const SeatView& seat, CardByte card, Vec2 target,
                               Callback<CardDeal*> onLanded) {
    return flyCard(getCardImagePath(layout_.dealsFaceDown ? kFaceDownCard : card),
                   {layout_.dealOrigin, kSmallCard},
                   {target, seat.isBottom() ? layout_.ownCardSize : kSmallCard}, std::move(onLanded));
}

void TableScene::onSeatPanelClicked(const SeatView& seat) {
    hideSeatMenu();
    const OPlayer* player = seat.panel->getPlayer();
    if (!player) return;

    const auto entries =
        seatMenuEntries({.position = seat.position,
                         .viewCount = viewCount(),
                         .ownsTable = board_->isOwnTable(),
                         .gameRuns = board_->isPlaying(),
                         .listed = std::ranges::count(board_->roundList, player->userId) > 0});
    if (entries.empty()) {
        Ongvit::getInstance()->getPlayerDetail(player->userId);
        return;
    }
    seatMenu_ = add<SeatMenu>(*player, entries);
    seatMenu_->setPosition(seat.panel->getPosition());
}

void TableScene::hideSeatMenu() {
    if (seatMenu_) seatMenu_->removeFromParent();
    seatMenu_.reset();
}

void TableScene::closeSeatMenu(int userId) {
    if (seatMenu_ && seatMenu_->getUserId() == userId) hideSeatMenu();
}

// The menu leaves most of its button uncovered, so a second click there closes it.
void TableScene::onTableMenuClicked() {
    if (tableMenu_ && tableMenu_->getParent()) return hideTableMenu();
    tableMenu_ = add<TableMenu>(board_->getOwnPlayer() != nullptr, layout_.hasSettingsEntry,
                                ClickCallback{this, &TableScene::confirmStandUp});
}

void TableScene::hideTableMenu() {
    if (tableMenu_) tableMenu_->removeFromParent();
    tableMenu_.reset();
}

void TableScene::confirmStandUp() {
    CommonLayer::confirmStandUp();
    hideSeatMenu();
    hideTableMenu();
}

void TableScene::onLeaveClicked() {
    confirmLeaveBoard();
    hideSeatMenu();
    hideTableMenu();
}

void TableScene::onSeatButtonClicked(int seat) {
    board_->requestSit(seat);
}

void TableScene::onRequest82Clicked() {
    Ongvit::getInstance()->sendRequest82();
}

void TableScene::onQuickChatClicked() {
    TablePopupHost::get().openQuickChat();
}

}  // namespace kovrane
