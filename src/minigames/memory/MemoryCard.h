#pragma once

#include "core/Singleton.h"
#include "ui/LayerPopup.h"

namespace kovrane {

namespace memory {
class HomeScreen;
class ThemeScreen;
struct Theme;
}  // namespace memory

// The offline game of finding pairs against the clock. It covers the whole screen, and shows either its home
// screen or the screen of one theme.
class MemoryCard : public LayerPopup, public Singleton<MemoryCard> {
public:
    MemoryCard();
    ~MemoryCard() override;

    void setShown(bool shown) { setVisible(shown); }
    void onEnter() override;

private:
    void addSoundSwitch();
    void openTheme(const memory::Theme& theme);
    void onBack();
    void tick(float delta);

    RefPtr<memory::HomeScreen> home_;
    RefPtr<engine::Node> game_;
    RefPtr<memory::ThemeScreen> themeScreen_;
};

// Opens the game over everything else on this screen.
void showMemoryCard(engine::Node& screen);

}  // namespace kovrane
