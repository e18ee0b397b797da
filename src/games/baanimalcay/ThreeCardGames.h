#pragma once

namespace kovrane {

// Makes BaAnimalcay and Lieng playable.
void registerThreeCardGames();

}  // namespace kovrane
