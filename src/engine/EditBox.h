#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"

namespace engine {

class EditBox;

// Hears what the user does in an edit box. It must outlive the boxes that it is given to.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    // Once for each spell of editing, which Return, Escape or a click elsewhere ends.
    virtual void editBoxEditingDidEnd(EditBox*) {}
    // After editBoxEditingDidEnd, when it was Return that ended the editing.
    virtual void editBoxReturn(EditBox*) {}
};

// A single line of text that the user edits after clicking it. Anchored at its centre.
class EditBox : public Node, private TextInputClient {
public:
    enum class InputFlag { Password, Sensitive };

    // The second background is shown during editing. Either may be null.
    EditBox(Size size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr);
    static EditBox* create(Size size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr);

    // Notifies nobody and ignores the length limit.
    void setText(std::string text);
    // Never masked.
    const std::string& getText() const { return text_; }
    void setFont(const std::string& fontFile, float fontSize);
    void setFontColor(Color3B color);
    void setPlaceHolder(std::string text);
    const std::string& getPlaceHolder() const { return placeholder_->getString(); }
    void setPlaceholderFont(const std::string& fontFile, float fontSize);
    // The placeholder keeps this hue but is shown plainly dimmer than the typed text, however alike the two
    // colours are, so that an empty box never looks filled.
    void setPlaceholderFontColor(Color3B color);
    // In characters; a negative length means no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int getMaxLength() const { return maxLength_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isEditing() const;
    // For a box that sends one line after another, as a chat's does: Return hands the line to the form and
    // leaves the caret in the box for the next one, so the editing does not end.
    void setKeepsEditingOnReturn(bool keeps) { keepsEditingOnReturn_ = keeps; }
    // Starts the editing with the caret at the end, as a key that moves between boxes does.
    void openKeyboard();

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    // Kept for the delegate, which passes the text on to the target's onText. The target is held weakly.
    void setTarget(Node* target, int tag);
    Node* getTarget() const { return target_.get(); }
    int getTargetTag() const { return targetTag_; }

    void setContentSize(Size size) override;
    void onExit() override;

private:
    class Viewport;

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    bool handleKey(Key key) override;
    Rect getInputArea() const override;
    bool canKeepFocus() const override;
    void onFocusLost() override;

    bool beginEditingAt(Vec2 worldPoint);
    void finishWithReturn();
    void erase(std::size_t from, std::size_t to);
    std::string shown(std::string_view text) const;
    float widthOf(std::string_view text) const;
    std::size_t offsetNearest(float x) const;
    void refresh();
    void shadePlaceholder();
    void blinkCaret(float);

    std::string text_;
    std::string composition_;
    Color3B placeholderColor_ = color::kGray;
    std::size_t caretOffset_ = 0;
    float scroll_ = 0;
    int maxLength_ = -1;
    InputFlag inputFlag_ = InputFlag::Sensitive;
    bool enabled_ = true;
    bool keepsEditingOnReturn_ = false;
    EditBoxDelegate* delegate_ = nullptr;
    WeakPtr<Node> target_;
    int targetTag_ = 0;

    RefPtr<Scale9Sprite> normal_;
    RefPtr<Scale9Sprite> pressed_;
    RefPtr<Node> viewport_;
    RefPtr<Label> label_;
    RefPtr<Label> placeholder_;
    RefPtr<Node> caret_;
    RefPtr<Node> underline_;
};

}  // namespace engine
