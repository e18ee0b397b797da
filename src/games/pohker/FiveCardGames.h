#pragma once

namespace kovrane {

// Pohker and XiBirdto.
void registerFiveCardGames();

}  // namespace kovrane
