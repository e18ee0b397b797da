#pragma once

#include <string>

#include "engine/EditBox.h"
#include "engine/TextFieldTTF.h"
#include "ui/ButtonBase.h"
#include "ui/OSprite9P.h"
#include "ui/UIFont.h"

namespace kovrane {

inline constexpr Color3B kTextBoxColor{1, 56, 91};
// The stretched centre of the standard frame for text.
inline constexpr Rect kTextFrameInsets{12, 12, 5, 9};

// One line of text, cut to the box's width and masked if it is a password. A tap calls back without a sound.
class OTextBoxNone : public ButtonBase {
public:
    enum class Alignment { Left, Right, Center };

    explicit OTextBoxNone(Size size);
    static OTextBoxNone* create(Size size) { return make<OTextBoxNone>(size); }

    void setText(std::string text);
    void setText(std::string text, Color3B color);
    // Neither cut nor masked.
    const std::string& getText() const { return text_; }
    void setPassword(bool password);
    bool isPassword() const { return password_; }
    void setFont(UIFont font, Alignment alignment);
    virtual void setSize(Size size);
    // Keeps more room free on the right, from the next text on.
    void setMargin(float margin) { margin_ = margin; }

protected:
    virtual void refresh();
    engine::Label& getLabel() const { return *label_; }

private:
    std::string shownText() const;

    std::string text_;
    RefPtr<engine::Label> label_;
    Alignment alignment_ = Alignment::Left;
    float margin_ = 0;
    bool password_ = false;
};

// A text box on a frame, with a field that takes the keyboard when the box is touched.
class OTextBox : public OTextBoxNone {
public:
    OTextBox(const ImageFile& background, const Rect& insets, Size size);
    static OTextBox* create(const ImageFile& background, const Rect& insets, Size size) {
        return make<OTextBox>(background, insets, size);
    }
    // On the standard frame.
    static OTextBox* createWithSize(Size size);

    void setSize(Size size) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void refresh() override;
    void showField(bool shown);

    RefPtr<OSprite9P> background_;
    RefPtr<engine::TextFieldTTF> field_;
};

// Several lines of text over an edit box. What is typed there replaces the text when the editing ends.
class OTextArea : public engine::Layer {
public:
    explicit OTextArea(Size size);
    static OTextArea* create(Size size) { return make<OTextArea>(size); }

    void setText(std::string text) { label_->setString(std::move(text)); }
    void setText(std::string text, Color3B color);
    const std::string& getText() const { return label_->getString(); }
    void setSize(Size size);
    void setEnabled(bool enabled) { editBox_->setEnabled(enabled); }

    void onText(int tag, const std::string& text) override;

private:
    RefPtr<engine::EditBox> editBox_;
    RefPtr<engine::Label> label_;
};

}  // namespace kovrane
