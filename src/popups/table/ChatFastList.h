#pragma once

#include "ui/OList.h"

namespace kovrane {

class LayerPopup;

// The quick chat's ready phrases, or its grid of emotions. A click sends one and closes the owner.
class ChatFastList : public OList {
public:
    ChatFastList();

    void setOwner(LayerPopup* owner);
    void showPhrases();
    void showEmotions();

private:
    class Entry;
    class ChatFastItem;
    class ChatFastEmotion;

    void onEntryClicked(ActionTouch* touch);

    WeakPtr<LayerPopup> owner_;
};

}  // namespace kovrane
