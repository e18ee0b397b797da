#pragma once

#include <string>

#include "engine/Browser.h"

namespace kovrane {

// Web pages open in the system's browser, whichever screen asks; only http and https addresses do.
using engine::openURL;

inline void openExternalUrl(const std::string& url) {
    openURL(url);
}

inline void openExternalLink(const std::string& url) {
    openURL(url);
}

// For a page that a phone would show in a framed view. The desktop has no such view and needs only the
// address.
inline void openURLWithNames(const std::string& url) {
    openURL(url);
}

// The moments at which a port tells its store, messaging or dialling service. The desktop has none of them.
inline void nativeHookOnLoaded() {}
inline void nativeHookOnLogin(const std::string&) {}
inline void nativeHookWithConfigText(const std::string&) {}
inline void nativeHookWithConfigText2(const std::string&) {}
inline void nativeHookWithMessageText(const std::string&) {}
inline void nativeHookWithRowText(const std::string&) {}

}  // namespace kovrane
