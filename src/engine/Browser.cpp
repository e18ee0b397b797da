#include "engine/Browser.h"

#include <SDL.h>

#include "engine/detail/Services.h"
#include "engine/detail/WebAddress.h"

namespace engine {

bool openURL(const std::string& url) {
    const std::optional<std::string> address = asWebAddress(url);
    if (!address) return false;
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    return services().browser ? services().browser(*address) : SDL_OpenURL(address->c_str()) == 0;
}

const std::vector<std::string>& openedURLs() {
    return services().openedUrls;
}

}  // namespace engine
