#include "engine/SecretStore.h"

#include "engine/Guard.h"
#include "engine/detail/Services.h"

namespace engine {

SecretStore* SecretStore::getInstance() {
    auto& store = services().secrets;
    if (!store)
        store =
            std::make_unique<SecretStore>(openDesktopKeyring(FileUtils::getInstance()->getWritablePath()));
    return store.get();
}

SecretStore::SecretStore(std::unique_ptr<Keyring> keyring) : keyring_(std::move(keyring)) {}

SecretStore::~SecretStore() = default;

void SecretStore::load(const std::string& key, Callback<const std::string&> onLoaded) {
    if (!known_.contains(key)) keyring_->lookUp(key);
    waiting_.push_back({key, std::move(onLoaded)});
}

std::string SecretStore::getSecret(const std::string& key) const {
    const auto found = known_.find(key);
    return found == known_.end() ? std::string() : found->second;
}

void SecretStore::setSecret(const std::string& key, const std::string& value) {
    const auto found = known_.find(key);
    if (found != known_.end() && found->second == value) return;
    known_[key] = value;
    keyring_->store(key, value);
}

void SecretStore::deliverAnswers() {
    if (waiting_.empty()) return;
    // Merging keeps a value that was set while the keyring was still looking for the old one.
    known_.merge(keyring_->takeAnswers());
    for (Waiter& waiter : std::exchange(waiting_, {})) {
        if (known_.contains(waiter.key)) {
            guarded([&] { waiter.onLoaded(getSecret(waiter.key)); });
        } else {
            waiting_.push_back(std::move(waiter));
        }
    }
}

}  // namespace engine
