#pragma once

#include "engine/EditBox.h"
#include "popups/common/TabBar.h"
#include "popups/table/ChatFastList.h"
#include "ui/LayerPopup.h"

namespace kovrane {

// The quick chat of the tables: phrases, emotions and a line to type. Its panel keeps to the left edge and
// dims nothing, because the game goes on meanwhile.
class ChatFastLayer : public LayerPopup, private engine::EditBoxDelegate {
public:
    ChatFastLayer();

    void showFastList();
    void showEmotions();

private:
    void buildTabs();
    void buildInput();
    void sendTypedLine();
    void close();
    void editBoxReturn(engine::EditBox*) override { sendTypedLine(); }

    RefPtr<TabBar> tabs_;
    RefPtr<ChatFastList> list_;
    RefPtr<engine::EditBox> input_;
};

}  // namespace kovrane
