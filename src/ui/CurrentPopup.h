#pragma once

#include "core/Seam.h"
#include "ui/LayerPopup.h"

namespace kovrane {

// The record of the popups that were opened, which the protocol object keeps.
class PopupHistory : public Seam<PopupHistory> {
public:
    // Asks the server for the popup before the current one. False when there is none.
    virtual bool goBack() { return false; }
    virtual void clearHistory() {}
};

// Keeps the popup that was last shown or slid in: the one that the back key closes and that a reply may fill
// anew. It stays current, and alive, after it has left the screen.
class CurrentPopup : public Singleton<CurrentPopup> {
public:
    // Null when there is none or it is not a T.
    template <class T = LayerPopup>
    static T* get() {
        return dynamic_cast<T*>(getInstance()->popup_.get());
    }
    static void set(LayerPopup* popup) { getInstance()->popup_ = popup; }
    static void clear() { set(nullptr); }
    static bool isShown();
    // Answers false, and does nothing, unless the popup is shown.
    static bool tryCloseAndRequest();

private:
    RefPtr<LayerPopup> popup_;
};

}  // namespace kovrane
