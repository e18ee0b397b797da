#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/PathId.h"
#include "engine/EditBox.h"
#include "ui/ButtonBase.h"
#include "ui/EditBoxBuilders.h"
#include "ui/LayerPopup.h"
#include "ui/OScalButon.h"

namespace kovrane {

// Where a full-screen popup has its close button.
inline constexpr Vec2 kClosePosition{735, 407};

// A stretched frame, with the rest of the screen darkened.
struct BoxLook {
    Size size;
    PathId frame = PathId::BoxFrame;
    Rect insets{30, 30, 70, 70};
    std::uint8_t backdropOpacity = 120;
    // The frame fills the box unless it is given a size of its own, from the box's corner.
    Size frameSize{};
    // Otherwise only the box is darkened.
    bool dimsScreen = true;
};

// What the lobby's popups share: a background, a close button, one exchangeable page and their edit boxes.
class PopupFrame : public LayerPopup {
public:
    enum class Closing {
        Remove,    // Disappears at once.
        GoBack,    // Asks for the previous popup, and slides out when there is none.
        SlideOut,  // Slides out and forgets the history.
    };

    // A popup as large as the screen, whose picture holds its window.
    explicit PopupFrame(PathId background);
    // The same for a picture that holds the window alone: the screen is darkened behind it.
    PopupFrame(PathId window, Vec2 position);
    // A box, which whoever shows it centres.
    explicit PopupFrame(const BoxLook& look);

    // Centres it on the root layer, unless it is shown already. It does not become the current popup.
    void showOnScene();
    void closePopup() { show(false); }

    // Replaces the page. A popup that shows a page again later keeps it in a RefPtr meanwhile.
    void setContent(engine::Node* page);
    void removeContent();
    // Null without a page.
    engine::Node* getContent() const;

    void onText(int field, const std::string& text) override;

protected:
    OScalButon* addCloseButton(Closing closing, Vec2 position = kClosePosition);
    // Makes an edit box that reports to this popup under its tag. Its parent is the popup by default.
    engine::EditBox* addField(EditBoxDescription field, engine::Node* parent = nullptr);

private:
    std::map<int, WeakPtr<engine::EditBox>> fields_;
};

}  // namespace kovrane
