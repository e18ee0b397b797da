#pragma once

#include <cstdint>

namespace kovrane {

// A game's id on the wire. The server numbers its games from 1 to 17; those not named have no table here, and
// neither have the two tiles of the game list at the end.
enum class GameType : std::int8_t {
    None = 0,
    Tlmn = 5,
    Tlmn2 = 6,
    Sam = 7,
    XiBirdto = 9,
    Pohker = 10,
    Binh = 11,
    TaBirdla = 13,
    BaAnimalcay = 15,
    Lieng = 16,
    XocDinosaurdia = 17,
    // A game that the list only advertises.
    GuestGame = 14,
    // Opens the dice popup.
    DicePopup = 32,
};

}  // namespace kovrane
