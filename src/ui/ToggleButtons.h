#pragma once

#include "ui/ImageFile.h"
#include "ui/LabelledButton.h"

namespace kovrane {

// A switch of two pictures that every click flips. It fades a little while pressed.
class OButtonSelect : public LabelledButton {
public:
    OButtonSelect(engine::Sprite* normal, engine::Sprite* selected);
    static OButtonSelect* create(const ImageFile& normal, const ImageFile& selected);
    // The left half of the strip is the normal picture, the right half the selected one.
    static OButtonSelect* createWithImage(const ImageFile& strip);

    // True shows the normal picture, the opposite of what a click shows for that value. The settings page
    // calls this after every click and has chosen its pictures accordingly.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

private:
    void updateState() override;
    void showPressed(bool pressed) override;
    void onTapped() override;
    void showSelectedImage(bool shown);

    RefPtr<engine::Sprite> normalImage_;
    RefPtr<engine::Sprite> selectedImage_;
    bool selected_ = false;
};

// A tab that takes no touch while selected. After a click it stays pressed until `setSelected` is called.
class OButtonTab : public LabelledButton {
public:
    OButtonTab(const ImageFile& normal, const ImageFile& pressed, const ImageFile& selected);
    static OButtonTab* create(const ImageFile& normal, const ImageFile& pressed, const ImageFile& selected) {
        return make<OButtonTab>(normal, pressed, selected);
    }

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void updateState() override { show(normalImage_); }
    void showPressed(bool pressed) override;
    void onTapped() override;
    void show(const engine::Sprite* image);

    RefPtr<engine::Sprite> normalImage_;
    RefPtr<engine::Sprite> pressedImage_;
    RefPtr<engine::Sprite> selectedImage_;
    bool selected_ = false;
    bool pressed_ = false;
};

struct CheckBoxImages {
    ImageFile unchecked;
    ImageFile checkedPressed;
    ImageFile checked;
    ImageFile uncheckedPressed;
};

// Starts checked. A click toggles it before the callback; while disabled it only calls back.
class OCheckBox : public ButtonBase {
public:
    OCheckBox(engine::Sprite* unchecked, engine::Sprite* checkedPressed, engine::Sprite* checked,
              engine::Sprite* uncheckedPressed);
    static OCheckBox* create(const CheckBoxImages& images);
    // The strip holds, from the left: checked, unchecked and pressed, unchecked, checked and pressed.
    static OCheckBox* createWithImage(const ImageFile& strip);

    // Does not call back.
    void setSelected(bool checked);
    bool isSelected() const { return checked_; }

private:
    void updateState() override;
    void showPressed(bool pressed) override;
    void onTapped() override;

    RefPtr<engine::Sprite> unchecked_;
    RefPtr<engine::Sprite> checkedPressed_;
    RefPtr<engine::Sprite> checkedImage_;
    RefPtr<engine::Sprite> uncheckedPressed_;
    bool checked_ = true;
    bool pressed_ = false;
};

}  // namespace kovrane
