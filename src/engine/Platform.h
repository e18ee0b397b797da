#pragma once

#include <string>

// The life of the services that reach outside the program: files, settings, secrets, HTTP, sound and browser.
namespace engine {

// Hands finished downloads and keyring answers to those who asked. The director calls it every frame.
void pollPlatform();

// Starts every service afresh in `writableDirectory`, cut off from the real keyring, audio device and
// browser. Naming the same directory again is a restart of the program: its files and its secrets are still
// there.
void resetPlatformForTest(const std::string& writableDirectory);

// Saves the settings, abandons what is in flight and ends every thread. A later use starts a service anew.
void shutDownPlatform();

}  // namespace engine
