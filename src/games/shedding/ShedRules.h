#pragma once

#include <optional>
#include <variant>

#include "core/TextId.h"
#include "games/shedding/Combo.h"

namespace kovrane {

// What the user asks to play, and the situation in which the rules judge it.
struct PlayAttempt {
    CardBytes selected;
    CardBytes kept;
    const Trick& trick;
    bool isOwnTurn = false;
};

// Why a selection is not sent. Without a text it is refused in silence.
struct Refusal {
    std::optional<TextId> text;

    bool operator==(const Refusal&) const = default;
};

inline constexpr Refusal kNoCombo{TextId{717}};
inline constexpr Refusal kDoesNotBeat{TextId{718}};

// The combination to send, with its cards in the order that the server expects, or the refusal.
using Verdict = std::variant<Combo, Refusal>;

// All that the client checks by itself. The server decides everything else, such as which card must open.
struct ShedRules {
    Verdict (*judge)(const PlayAttempt&) = nullptr;
    // Whether these cards bring up the play button during another player's turn. Null if none do.
    bool (*goesOutOfTurn)(const CardBytes& selected) = nullptr;
};

}  // namespace kovrane
