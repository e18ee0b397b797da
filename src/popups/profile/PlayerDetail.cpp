#include "popups/profile/PlayerDetail.h"

#include "protocol/Ongvit.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{40};

}  // namespace

PlayerDetail::PlayerDetail() : PopupFrame(kBackground) {
    addCloseButton(Closing::Remove);
}

void PlayerDetail::showDetail(const PlayerProfile& record) {
    if (!page_) page_ = make<Detail>(record);
    setContent(page_);
}

void PlayerDetail::refreshContent() {
    if (page_) return setContent(page_);
    Ongvit::getInstance()->getPlayerDetail(userId_);
}

}  // namespace kovrane
