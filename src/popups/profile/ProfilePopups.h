#pragma once

namespace kovrane {

// Lets the screens and the model open the profile popups and tell them of the server's answers.
void installProfileHost();

}  // namespace kovrane
