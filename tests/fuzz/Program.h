#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/GameType.h"
#include "core/Types.h"
#include "engine/Data.h"
#include "engine/Input.h"

namespace kovrane::fuzz {

// Where a program starts: the hall, or watching at the first table of a game.
struct Place {
    GameType game = GameType::None;

    bool isHall() const { return game == GameType::None; }
};

// The hall first, then every game that has tables.
inline constexpr std::array kPlaces{
    Place{},
    Place{GameType::Tlmn},
    Place{GameType::Tlmn2},
    Place{GameType::Sam},
    Place{GameType::XiBirdto},
    Place{GameType::Pohker},
    Place{GameType::Binh},
    Place{GameType::TaBirdla},
    Place{GameType::BaAnimalcay},
    Place{GameType::Lieng},
};

// A message from the server. Its first `cut` bytes go on the line at once and the rest with the next bytes,
// so that the client may see a frame in pieces; frames without time between them arrive joined.
struct Frame {
    std::uint16_t command = 0;
    engine::Data payload;
    std::uint8_t cut = 0;
};

// Bytes on the line as they stand, such as a length that no frame can have.
struct Raw {
    engine::Data bytes;
};

// Frames of a sixtieth of a second each.
struct Wait {
    int frames = 1;
};

struct Click {
    Vec2 position;
};

// Notches of the mouse wheel with the pointer here, positive away from the player.
struct Wheel {
    Vec2 position;
    int notches = 1;
};

// A key, or else a character typed into whatever has the focus.
struct Press {
    std::variant<engine::Key, char> key;
};

// The server ends the connection; the client connects again.
struct HangUp {};

using Step = std::variant<Frame, Raw, Wait, Click, Press, HangUp, Wheel>;

struct Program {
    Place place;
    std::vector<Step> steps;
};

// Every byte string is a program: a step cut short by the end is left out, numbers wrap into range.
Program decode(std::span<const std::uint8_t> input);
engine::Data encode(const Program& program);

}  // namespace kovrane::fuzz
