#pragma once

#include <string>

namespace kovrane {

// The id by which the server knows this installation. A random one is made and stored when there is none yet,
// or when the stored one is among those that the server lists as shared by many devices.
std::string getDeviceId();

}  // namespace kovrane
