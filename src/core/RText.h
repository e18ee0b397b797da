#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/StringTable.h"
#include "core/TextId.h"

namespace kovrane {

// The table of all captions and messages. It holds only punctuation until the configuration replaces it.
class RText : public Singleton<RText> {
public:
    // For ids that may rightly have no text: unlike getText it does not report them.
    std::string_view find(TextId id) const;

    StringTable entries{"", " ", ":", ",", ".", "..", "*", ";", "-", ".:", ":."};
};

// Empty for an id outside the table.
std::string getText(TextId id);

}  // namespace kovrane
