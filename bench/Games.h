#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/GameType.h"

namespace kovrane {

struct GameName {
    GameType type;
    std::string_view name;
};

// The games whose tables the stand-in deals at.
inline constexpr std::array<GameName, 9> kGames{{
    {GameType::Tlmn, "Tlmn"},
    {GameType::Tlmn2, "Tlmn2"},
    {GameType::Sam, "Sam"},
    {GameType::Binh, "Binh"},
    {GameType::TaBirdla, "TaBirdla"},
    {GameType::BaAnimalcay, "BaAnimalcay"},
    {GameType::Lieng, "Lieng"},
    {GameType::Pohker, "Pohker"},
    {GameType::XiBirdto, "XiBirdto"},
}};

inline std::optional<GameType> gameNamed(std::string_view name) {
    for (const GameName& game : kGames) {
        if (game.name == name) return game.type;
    }
    return std::nullopt;
}

}  // namespace kovrane
