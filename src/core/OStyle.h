#pragma once

#include <array>
#include <string_view>

#include "core/PathId.h"
#include "core/Types.h"

namespace kovrane {

// Layout values and pictures that the room's table list and the chat share.
struct OStyle {
    static constexpr Size kChatListSize{359, 346};
    static constexpr int kChatRowHeight = 64;

    static constexpr PathId kFreeTable{289};
    static constexpr PathId kBusyTable{290};
    static constexpr PathId kFreeChair{291};
    static constexpr PathId kTakenChair{292};
    static constexpr Color3B kListLabelColor{199, 220, 44};

    // What to type for each emoticon. The last code that matches wins, so a code comes after any that it
    // begins with.
    static constexpr std::array<std::string_view, 25> kEmoticonCodes{
        ":)",    // smile
        ":(",    // frown
        ";)",    // wink
        ":D",    // grin
        ":P",    // tongue
        ":O",    // surprise
        ":*",    // kiss
        ":|",    // straight face
        ":S",    // confusion
        "B-)",   // sunglasses
        ":'(",   // tear
        ">:(",   // anger
        ":))",   // laughter
        "=))",   // rolling with laughter
        ":((",   // sobbing
        "<3",    // heart
        ":-?",   // thinking
        "|-)",   // sleep
        "O:)",   // angel
        ">:)",   // devil
        "$-)",   // money
        ":-$",   // blush
        "(y)",   // thumbs up
        "(n)",   // thumbs down
        "\\o/",  // party
    };
};

}  // namespace kovrane
