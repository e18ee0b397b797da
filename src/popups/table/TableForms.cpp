#include "popups/table/TableForms.h"

#include "core/RText.h"

namespace kovrane {

UnavailableBox::UnavailableBox(const std::string& title, Size size) : TitledBox(size, title) {
    constexpr float kSentenceInset = 92;
    addLine(getText(TextId::FeatureUnavailable), size.height - kSentenceInset);
}

}  // namespace kovrane
