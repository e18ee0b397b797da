#include "core/Hd4.h"
#include "engine/Sprite.h"
#include "model/SavedLogin.h"
#include "scenes/MoveManhGhep.h"
#include "tests/journeys/login/LoginJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Registration : public LoginJourney {
protected:
    static constexpr PathId kPuzzleButton{1045};
    static constexpr PathId kHole{1046};
    static constexpr PathId kSolvedMark{1049};

    void openPuzzle() {
        reachLogin();
        tap(kRegisterButton);
        tap(kPuzzleButton);
    }

    // The piece that fits starts straight below the hole.
    static engine::Node* piece(bool fitting) {
        for (engine::Sprite* sprite : visibleNodes<engine::Sprite>()) {
            const bool isPiece =
                dynamic_cast<MoveManhGhep*>(sprite->getParent()) && sprite->getFileName().empty();
            if (isPiece && (worldBox(sprite).origin.x == boxOf(kHole).origin.x) == fitting) return sprite;
        }
        throw std::runtime_error("The piece is missing.");
    }

    void drop(const engine::Node* dragged, Vec2 offHole = {}) {
        dragTo(worldBox(dragged).center(), boxOf(kHole).center() + offHole);
    }

    void solvePuzzle() {
        openPuzzle();
        drop(piece(true));
    }

    void submit(const std::string& name, const std::string& password, const std::string& repeated) {
        fillIn(TextId::UserName, name);
        fillIn(TextId::Password, password);
        fillIn(TextId::RepeatPassword, repeated);
        tap(kRegisterButton);
    }
};

TEST_F(Registration, OnlyTheRightPieceInTheRightPlaceBringsOutTheButtons) {
    openPuzzle();
    snapshot("register-puzzle");
    const std::pair<bool, Vec2> misses[]{{false, {0, 0}}, {true, {6, 0}}, {true, {0, -6}}};
    for (const auto& [fitting, offHole] : misses) {
        const engine::Node* dragged = piece(fitting);
        const Vec2 home = dragged->getPosition();
        drop(dragged, offHole);
        EXPECT_NE(dragged->getPosition(), home);
        wait(0.5f);
        EXPECT_LT(dragged->getPosition().distance(home), 0.01f);
        EXPECT_FALSE(shows(kRegisterButton));
    }

    drop(piece(true), {4, -4});
    EXPECT_FALSE(shows(kHole));
    EXPECT_TRUE(shows(kSolvedMark));
    EXPECT_TRUE(shows(kRegisterButton));
    snapshot("register");
}

TEST_F(Registration, AFaultyFormIsExplainedAndNotSent) {
    const struct {
        const char *name, *password, *repeated;
        TextId complaint;
    } forms[]{
        {"", "", "", TextId{572}},
        {"1st_player", "Abc123", "Abc123", TextId{573}},
        {"two words", "Abc123", "Abc123", TextId{574}},
        {"juniper", "", "", TextId::BadPasswordLength},
        {"juniper", "Abc123", "Abc124", TextId::PasswordsDiffer},
        {"juniper", "abc123", "abc123", TextId{577}},
    };
    solvePuzzle();
    for (const auto& [name, password, repeated, complaint] : forms) {
        submit(name, password, repeated);
        EXPECT_EQ(message(), getText(complaint));
        confirmMessage();
        EXPECT_THAT(form(), ElementsAre(name, password, repeated));
    }
    EXPECT_FALSE(server.received(Command::Register));
}

// Tab starts at the first box when none is being edited, and Return clicks the button only once it is there.
TEST_F(Registration, TabWalksTheBoxesAndReturnChecksTheFormAsItsButtonDoes) {
    reachLogin();
    tap(kRegisterButton);
    key(engine::Key::Tab);
    for (const char* typed : {"juniper", "Abc123", "Abc124"}) {
        type(typed);
        key(engine::Key::Tab);
    }
    EXPECT_THAT(form(), ElementsAre("juniper", "Abc123", "Abc124"));
    pressKey(engine::Key::Return);
    EXPECT_EQ(message(), "");

    tap(kPuzzleButton);
    drop(piece(true));
    key(engine::Key::BackTab);
    pressKey(engine::Key::Return);
    EXPECT_EQ(message(), getText(TextId::PasswordsDiffer));
    EXPECT_FALSE(server.received(Command::Register));
}

TEST_F(Registration, OnlyAnAcceptedAccountReplacesTheRememberedOne) {
    logIn();
    pressEscape();
    solvePuzzle();

    submit(kUserName, "Other1", "Other1");
    EXPECT_THAT(message(), HasSubstr("is already taken"));
    EXPECT_EQ(SavedLogin::load().password, kPassword);
    confirmMessage();

    submit("juniper", "Berry42", "Berry42");
    EXPECT_THAT(message(), HasSubstr("JUNIPER has been created"));
    snapshot("register-done");
    confirmMessage();
    tap(kLoginButton);
    EXPECT_THAT(form(), ElementsAre("juniper", "Berry42"));
    tap(kLoginButton);
    EXPECT_EQ(screen(), Screen::Hall);
    EXPECT_EQ(logins().back(), (Login{false, "juniper", md5Hex("Berry42")}));

    // The next visitor finds an empty form and has to solve a puzzle of their own.
    pressEscape();
    tap(kRegisterButton);
    EXPECT_THAT(form(), ElementsAre("", "", ""));
    EXPECT_TRUE(shows(kPuzzleButton));
    EXPECT_FALSE(shows(kRegisterButton));
}

}  // namespace
}  // namespace kovrane
