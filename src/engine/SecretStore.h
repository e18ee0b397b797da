#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Callback.h"

namespace engine {

class Keyring;

// Keeps passwords in the desktop keyring and in no file of ours. Without a keyring they last for this run.
// A keyring may take long or ask the user first, so nothing here waits for it: `load` a key at start-up and
// read it with `getSecret` afterwards.
class SecretStore {
public:
    static SecretStore* getInstance();

    explicit SecretStore(std::unique_ptr<Keyring> keyring);
    ~SecretStore();

    // Asks the keyring for `key`, unless its value is already here. Either way `onLoaded` runs in a later
    // pollPlatform, with "" if there is no such secret.
    void load(const std::string& key, Callback<const std::string&> onLoaded = {});
    // Whether some `load` is still unanswered.
    bool isLoading() const { return !waiting_.empty(); }

    // The value loaded or set in this run, else "".
    std::string getSecret(const std::string& key) const;
    // The empty value removes the secret.
    void setSecret(const std::string& key, const std::string& value);

    // The work of pollPlatform.
    void deliverAnswers();

private:
    struct Waiter {
        std::string key;
        Callback<const std::string&> onLoaded;
    };

    std::unique_ptr<Keyring> keyring_;
    std::map<std::string, std::string> known_;
    std::vector<Waiter> waiting_;
};

}  // namespace engine
