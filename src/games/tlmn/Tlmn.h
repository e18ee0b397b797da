#pragma once

#include "games/shedding/ShedBoard.h"
#include "games/shedding/ShedControl.h"

// Tien Len, which is played for the places, and Tien Len II. They have the same rules and the same widgets.
namespace kovrane {

using TlmnPlayer = ShedPlayer;
using TlmnControl = ShedControl;
using TlmnCard = ShedCard;
using TlmnOut = ShedOut;
using TlmnRank = ShedRank;
using TlmnResult = ShedResult;

using Tlmn2Player = TlmnPlayer;
using Tlmn2Control = TlmnControl;
using Tlmn2Card = TlmnCard;
using Tlmn2Out = TlmnOut;
using Tlmn2Rank = TlmnRank;
using Tlmn2Result = TlmnResult;

class TlmnBoard : public ShedBoard {
public:
    TlmnBoard();
};

// Now and then, its opponents tease.
class Tlmn2Board : public ShedBoard {
public:
    Tlmn2Board();

private:
    void beforePlay(const PlayReport& report) override;
    std::optional<PathId> teasingSound(const PlayReport& report) const;
};

class Tlmn : public ShedScene {
public:
    explicit Tlmn(TlmnBoard& board);
};

class Tlmn2 : public ShedScene {
public:
    explicit Tlmn2(Tlmn2Board& board);
};

void registerTlmnGames();

}  // namespace kovrane
