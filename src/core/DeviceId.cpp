#include "core/DeviceId.h"

#include "core/RText.h"
#include "core/StorageKeys.h"
#include "engine/UserDefault.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

bool isUsable(const std::string& id) {
    constexpr TextId kFirstPlaceholder{40};
    constexpr int kPlaceholderCount = 4;
    for (int i = 0; i < kPlaceholderCount; ++i) {
        if (id == RText::getInstance()->find(kFirstPlaceholder + i)) return false;
    }
    return !id.empty();
}

}  // namespace

std::string getDeviceId() {
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    std::string id = stored->getStringForKey(key::kDeviceId);
    if (isUsable(id)) return id;
    id = Utils::makeRandomId();
    stored->setStringForKey(key::kDeviceId, id);
    stored->flush();
    return id;
}

}  // namespace kovrane
