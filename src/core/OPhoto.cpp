#include "core/OPhoto.h"

#include "core/AvatarImages.h"
#include "core/OState.h"
#include "core/RText.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

// The partner network hosts the pictures of its own accounts.
constexpr TextId kPartnerPhotoPrefix{353};
constexpr TextId kPartnerPhotoSuffix{354};
constexpr TextId kPhotoExtension{12};

}  // namespace

std::string OPhoto::getIdText() const {
    return Utils::doubleToDigits(id_);
}

std::string OPhoto::getUrl() const {
    if (isPhotoId(id_)) return getText(kPartnerPhotoPrefix) + getIdText() + getText(kPartnerPhotoSuffix);
    const OState& state = *OState::getInstance();
    return (server_ == 1 ? state.photoUrlPart1 : state.photoUrlPart2) + getIdText() +
           getText(kPhotoExtension);
}

}  // namespace kovrane
