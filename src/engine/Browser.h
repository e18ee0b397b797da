#pragma once

#include <string>
#include <vector>

namespace engine {

// Shows a web page in the system's browser. Addresses come from the network, so anything but an http or https
// address is refused. Answers whether the browser was started.
bool openURL(const std::string& url);

// The pages opened since resetPlatformForTest, which has them noted here instead of shown.
const std::vector<std::string>& openedURLs();

}  // namespace engine
