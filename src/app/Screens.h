#pragma once

namespace kovrane {

// Lets the core and the model reach the screens and what floats over them.
void installScreens();

}  // namespace kovrane
