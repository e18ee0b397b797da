#include "scenes/Register.h"

#include "core/OState.h"
#include "core/RText.h"
#include "model/OPlayerInfo.h"
#include "scenes/LocinScrin.h"
#include "scenes/MoveManhGhep.h"
#include "ui/Builders.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"
#include "utils/Checks.h"

namespace kovrane {
namespace {

constexpr PathId kPanel{28};
constexpr PathId kPuzzleButton{1045};
constexpr PathId kSolvedMark{1049};
constexpr TextId kSolvePuzzleFirst{31};

constexpr float kUserNameY = 328;
constexpr float kPasswordY = 266;
constexpr float kConfirmY = 205;
constexpr Vec2 kCheckMarkPosition{30, 141};
constexpr Vec2 kSolvedMarkPosition{86, 162};
constexpr Vec2 kPuzzleButtonPosition{76, 142};
constexpr Vec2 kPuzzlePosition{36, 123};

}  // namespace

Register::Register() : LoginPanel(kPanel) {
    buttonRow_ = addButtonRow({kLoginButton, {this, &Register::onShowLogin}},
                              {kRegisterButton, {this, &Register::onSubmit}});
    userNameBox_ = addUserNameBox(kUserNameY);
    passwordBox_ = addPasswordBox(TextId::Password, kPasswordY);
    confirmBox_ = addPasswordBox(TextId::RepeatPassword, kConfirmY);
    uncheckedMark_ = Utils::createSprite(this, PathId::CheckOff, kCheckMarkPosition, anchor::kBottomLeft);
    checkedMark_ = Utils::createSprite(this, PathId::CheckOn, kCheckMarkPosition, anchor::kBottomLeft);
    solvedMark_ = Utils::createSprite(this, kSolvedMark, kSolvedMarkPosition, anchor::kLeft);
    puzzleButton_ =
        Utils::createButton(this, kPuzzleButton, kPuzzleButtonPosition, {this, &Register::onShowPuzzle});
}

void Register::onEnter() {
    LoginPanel::onEnter();
    if (puzzle_) puzzle_->removeFromParent();
    puzzle_ = add<MoveManhGhep>();
    puzzle_->setPosition(kPuzzlePosition);
    showCheck(Check::Offered);
    scheduleUpdate();
}

void Register::onExit() {
    LoginPanel::onExit();
    for (engine::EditBox* box : {userNameBox_, passwordBox_, confirmBox_}) box->setText({});
}

void Register::update(float) {
    if (puzzle_->isSolved() && puzzle_->isVisible()) showCheck(Check::Passed);
}

void Register::showCheck(Check check) {
    uncheckedMark_->setVisible(check == Check::Offered);
    puzzleButton_->setVisible(check == Check::Offered);
    puzzle_->setVisible(check == Check::Open);
    checkedMark_->setVisible(check == Check::Passed);
    solvedMark_->setVisible(check == Check::Passed);
    buttonRow_->setVisible(check == Check::Passed);
}

void Register::onShowLogin() {
    if (checkConnection() && !checkEnabled(OState::getInstance()->loginEnabled)) return;
    LocinScrin::getInstance()->showLocin();
}

void Register::onSubmit() {
    if (!puzzle_->isSolved()) {
        OPopup::create(getText(kSolvePuzzleFirst));
        return;
    }
    if (!checkConnection()) return Loading::showOnScene();
    if (!checkEnabled(OState::getInstance()->registerEnabled)) return;

    const std::string& name = userNameBox_->getText();
    const std::string& password = passwordBox_->getText();
    for (const CheckResult result :
         {Utils::checkUsername(name), Utils::checkPassword(password, confirmBox_->getText())}) {
        if (const std::optional<TextId> complaint = Utils::complaintFor(result)) {
            OPopup::create(getText(*complaint));
            return;
        }
    }
    // The account is remembered when the server accepts it.
    OPlayerInfo::getInstance()->requestRegister(name, password);
    Loading::showOnScene();
}

}  // namespace kovrane
