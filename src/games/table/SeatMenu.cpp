#include "games/table/SeatMenu.h"

#include "core/RText.h"
#include "model/OBoard.h"
#include "protocol/Ongvit.h"
#include "ui/ButtonBuilders.h"
#include "ui/OPopup.h"

namespace kovrane {
namespace {

constexpr Size kMenuSize{124, 182};
constexpr int kEntryY = 10;
constexpr PathId kRequest241Button{199};
constexpr PathId kProfileButton{200};
constexpr PathId kRequest279Button{201};
constexpr TextId kRequest279Question{64};

}  // namespace

SeatMenu::SeatMenu(const OPlayer& player, std::span<const SeatMenuEntry> entries)
    : LayerOption([](engine::Node* menu) { menu->removeFromParent(); }, kMenuSize),
      board_(&player.board()),
      userId_(player.userId),
      name_(player.name) {
    for (const SeatMenuEntry& entry : entries) addEntry(entry);
}

void SeatMenu::addEntry(const SeatMenuEntry& entry) {
    const auto addButton = [&](PathId image, void (SeatMenu::*onClick)()) {
        Utils::createButton(this, image, {entry.x, kEntryY}, {this, onClick});
    };
    switch (entry.action) {
        case SeatAction::Request241: return addButton(kRequest241Button, &SeatMenu::onRequest241Clicked);
        case SeatAction::Request279: return addButton(kRequest279Button, &SeatMenu::onRequest279Clicked);
        case SeatAction::Profile: return addButton(kProfileButton, &SeatMenu::onProfileClicked);
    }
}

void SeatMenu::onProfileClicked() {
    Ongvit::getInstance()->getPlayerDetail(userId_);
    removeFromParent();
}

void SeatMenu::onRequest241Clicked() {
    // A game may have started since the menu opened.
    if (board_->isPlaying()) return;
    Ongvit::getInstance()->sendRequest241(userId_);
    removeFromParent();
}

void SeatMenu::onRequest279Clicked() {
    OPopup::createConfirm(getParent(), getText(kRequest279Question), {this, &SeatMenu::onRequest279Confirmed},
                          {this, &SeatMenu::removeFromParent});
}

void SeatMenu::onRequest279Confirmed() {
    // The player may have left, and the menu with them, while the question was open.
    if (!getParent()) return;
    Ongvit::getInstance()->sendRequest279(userId_, name_);
    board_->roundList.push_back(userId_);
    removeFromParent();
}

}  // namespace kovrane
