#include "games/sam/binh/BinhControl.h"

#include "games/sam/binh/BinhBoard.h"

namespace kovrane {
namespace {

constexpr PathId kSubmitButton{207};

}  // namespace

BinhControl::BinhControl(OBoard& board, Vec2 submitPosition)
    : ReadyBar(board),
      submitButton_(addActionButton(kSubmitButton, submitPosition, {this, &BinhControl::onSubmit})) {}

void BinhControl::showSubmitOnly() {
    hideAll();
    submitButton_->setVisible(true);
}

void BinhControl::submitSpecial() {
    const BinhPlayer* own = board<BinhBoard>().ownPlayer<BinhPlayer>();
    if (own && own->holdsSpecial()) onSubmit();
}

void BinhControl::onSubmit() {
    BinhPlayer* own = board<BinhBoard>().ownPlayer<BinhPlayer>();
    if (!own || !own->mayArrange()) return;
    own->submitArrangement();
    hideAll();
}

}  // namespace kovrane
