#include "popups/chat/ChatItem.h"

#include "core/ComposeText.h"
#include "model/OPlayerInfo.h"
#include "ui/LabelBuilders.h"
#include "ui/LineLayout.h"
#include "utils/Emoticons.h"

namespace kovrane {
namespace {

constexpr Color3B kOwnNameColor{165, 98, 20};
constexpr Color3B kOtherNameColor{104, 182, 0};

// Kept free after the name and at the end of a line.
constexpr float kMargin = 6;
constexpr float kLineGap = 2;
constexpr float kPaddingAbove = 5;
constexpr float kPaddingBelow = 3;
constexpr float kEmoticonRise = 11;

}  // namespace

// The name is drawn apart from the text, so that nothing in it is taken for an emoticon or a place to break.
ChatItem::ChatItem(const OPlayerChat& message, float width)
    : senderName_(message.senderName),
      text_(message.text),
      isOwn_(message.senderId == OPlayerInfo::getInstance()->userId) {
    const UIFont font;
    const std::string sender = composeText(message.senderName, TextId::Colon, TextId::Space);
    const float indent = Utils::measureTextWithStyle(font, sender).width + kMargin;
    const std::vector<OLineRecord> lines = breakLines(message.text, width - kMargin, font, indent);
    const float pitch = font.getLineHeight() + kLineGap;
    const float height = kPaddingAbove + static_cast<float>(lines.size()) * pitch + kPaddingBelow;
    setContentSize({width, height});

    Vec2 pen{indent, height - kPaddingAbove};
    Utils::createLabel(this, sender, font.file, isOwn_ ? kOwnNameColor : kOtherNameColor, font.size,
                       {0, pen.y}, anchor::kTopLeft);
    for (const OLineRecord& line : lines) {
        drawLine(*this, line.text, font, Utils::getNameColor(message.senderName), pen, kEmoticonRise);
        pen = {0, pen.y - pitch};
    }
}

bool ChatItem::shows(const OPlayerChat& message) const {
    return message.text == text_ && message.senderName == senderName_ &&
           (message.senderId == OPlayerInfo::getInstance()->userId) == isOwn_;
}

}  // namespace kovrane
