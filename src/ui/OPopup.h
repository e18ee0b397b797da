#pragma once

#include <string>

#include "core/Types.h"
#include "engine/Layer.h"
#include "ui/KeyScope.h"

namespace kovrane {

// A message box. Each factory shows it at once, above everything else on its parent, where it blocks all
// touches and keys until a button closes it. Return clicks the button that agrees, or the only one; Escape
// the one that closes it without agreeing: cancel, close, or the only one. A null parent means the root
// layer.
class OPopup : public engine::Layer {
public:
    // Runs before the box closes. A function without arguments will do as well.
    using Handler = Callback<OPopup*>;

    enum class Buttons { Ok, Confirm, Notice, NoticeSingle };
    struct Description {
        std::string message;
        Buttons buttons = Buttons::Ok;
        Handler onAccept;
        Handler onCancel;
    };

    explicit OPopup(Description description);

    static OPopup* create(const std::string& message);
    static OPopup* createOn(engine::Node* parent, const std::string& message);
    static OPopup* createWithCallback(engine::Node* parent, const std::string& message, Handler onOk);
    static OPopup* createConfirm(engine::Node* parent, const std::string& message, Handler onConfirm,
                                 Handler onCancel = {});
    // The server's announcement, with a button that follows its link and one that closes it.
    static OPopup* createNotice(const std::string& message);
    // An announcement that cannot be closed.
    static OPopup* createNoticeSingle(const std::string& message);
    // For news that may repeat: there is only ever one such box, and it keeps its first message.
    static OPopup* showShared(const std::string& message);

    const std::string& getMessage() const { return description_.message; }

    void onEnter() override;
    // Nothing under it scrolls either.
    bool onMouseScroll(Vec2, Vec2) override { return true; }

private:
    static OPopup* show(engine::Node* parent, Description description);

    // Answers the height that the message takes.
    float buildMessage();
    void buildBackground();
    void buildButtons();

    void onConfirm() { close(description_.onAccept); }
    void onCancel() { close(description_.onCancel); }
    void onNotice();
    void close(const Handler& handler);

    Description description_;
    KeyScope keys_{*this, KeyScope::Reach::Everything};
};

}  // namespace kovrane
