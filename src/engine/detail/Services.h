#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/SecretStore.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/detail/Keyring.h"

namespace engine {

// Owns the platform services, each made by its `getInstance` on first use.
struct Services {
    std::unique_ptr<FileUtils> files;
    std::unique_ptr<UserDefault> settings;
    std::unique_ptr<SecretStore> secrets;
    std::unique_ptr<SimpleAudioEngine> audio;
    std::unique_ptr<HttpClient> http;
    std::function<bool(const std::string&)> browser;
    std::vector<std::string> openedUrls;
};

Services& services();

}  // namespace engine
