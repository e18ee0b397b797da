#include "core/DeviceId.h"

#include "core/RText.h"
#include "core/StorageKeys.h"
#include "engine/UserDefault.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

bool isUsable(const std::string& id) {
    constexpr std::size_t kFirstPlaceholder = 40;
    constexpr std::size_t kLastPlaceholder = 43;
    // The hello needs the id before the text table has arrived, so absent entries are no fault here.
    const auto& texts = RText::getInstance()->entries;
    for (std::size_t i = kFirstPlaceholder; i <= kLastPlaceholder && i < texts.size(); ++i) {
        if (id == texts[i]) return false;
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
