#pragma once

#include <string>

#include "core/GameType.h"

namespace kovrane {

// A popup that the user has seen, as the request that brings it back. Each type uses only its own arguments.
struct OHistory {
    enum class Type { PlayerDetail, Friends, Notifications, Ranking };

    Type type = Type::PlayerDetail;
    int userId = 0;
    std::string userName{};
    int rankingKind = 0;
    GameType gameType = GameType::None;
    int page = 0;

    bool operator==(const OHistory&) const = default;

    void execute() const;
};

}  // namespace kovrane
