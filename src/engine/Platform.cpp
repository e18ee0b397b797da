#include "engine/Platform.h"

#include "engine/detail/Services.h"

namespace engine {
namespace {

// What the keyring holds after the "runs" that tests made in one directory.
struct TestSecrets {
    std::string directory;
    std::shared_ptr<MemoryKeyring::Secrets> secrets;
};

std::shared_ptr<MemoryKeyring::Secrets> testSecretsFor(const std::string& directory) {
    static TestSecrets last;
    if (last.directory != directory) last = {directory, std::make_shared<MemoryKeyring::Secrets>()};
    return last.secrets;
}

}  // namespace

Services& services() {
    static Services all;
    return all;
}

void pollPlatform() {
    if (services().http) services().http->deliverResponses();
    if (services().secrets) services().secrets->deliverAnswers();
}

void resetPlatformForTest(const std::string& writableDirectory) {
    shutDownPlatform();
    Services& all = services();
    all.files = std::make_unique<FileUtils>(writableDirectory);
    all.secrets = std::make_unique<SecretStore>(
        std::make_unique<MemoryKeyring>(testSecretsFor(all.files->getWritablePath())));
    all.audio = std::make_unique<SimpleAudioEngine>(SimpleAudioEngine::Output::Record);
    all.browser = [](const std::string& url) {
        services().openedUrls.push_back(url);
        return true;
    };
}

void shutDownPlatform() {
    Services& all = services();
    all.http.reset();
    all.audio.reset();
    all.secrets.reset();
    all.settings.reset();
    all.files.reset();
    all.browser = nullptr;
    all.openedUrls.clear();
}

}  // namespace engine
