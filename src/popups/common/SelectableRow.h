#pragma once

#include "ui/OList.h"

namespace kovrane {

// A list row that keeps track of presses, drags and being chosen. Subclasses supply the look.
class SelectableRow : public OListItem {
public:
    // Whether the chosen row keeps its look while the user touches the list.
    enum class Choice { Lasting, UntilNextTouch };

    explicit SelectableRow(Choice choice = Choice::Lasting) : choice_(choice) {}

    void setSelected(bool selected) override;
    void setPressed(bool pressed) override;
    void releasePressed(bool inside) override;

    // Selects this row and deselects the other rows of its list.
    void selectAlone();

    bool isSelected() const { return selected_; }
    // Chosen, or the row on which the current touch began.
    bool isPressed() const { return pressed_; }
    // The same until the touch becomes a drag; from then on, whether it is over this row.
    bool isHighlighted() const { return highlighted_; }

protected:
    // Shows the three values above after one of them has changed. A new row builds its plain look itself.
    virtual void updateLook() {}

private:
    bool ignoresTouches() const { return selected_ && choice_ == Choice::Lasting; }

    Choice choice_;
    bool selected_ = false;
    bool pressed_ = false;
    bool highlighted_ = false;
};

}  // namespace kovrane
