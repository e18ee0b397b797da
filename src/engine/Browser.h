#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Shows a web page in the system's browser. Addresses come from the network, so anything but an http or https
// address is refused. Answers whether the browser was started.
bool openURL(const std::string& url);

// Has `launcher` stand in for the browser until the platform is reset or shut down.
void setBrowserLauncher(std::function<bool(const std::string& url)> launcher);

// The pages opened since resetPlatformForTest, whose launcher only notes them here.
const std::vector<std::string>& openedURLs();

}  // namespace engine
