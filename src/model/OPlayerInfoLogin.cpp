// Registering, logging in and being refused.

#include <algorithm>
#include <utility>

#include "core/ExternalLinks.h"
#include "core/OState.h"
#include "core/Stage.h"
#include "model/LobbyView.h"
#include "model/Logout.h"
#include "model/MessageBox.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/OPlayerInfo.h"
#include "model/ORoom.h"
#include "model/SavedLogin.h"
#include "model/Shell.h"
#include "model/hosts/CommerceHost.h"
#include "model/hosts/ProfileHost.h"
#include "model/records/RecordReader.h"
#include "protocol/Ongvit.h"
#include "ui/Loading.h"
#include "ui/Placement.h"
#include "utils/Letters.h"

namespace kovrane {
namespace {

enum class Refusal {
    LoggedOut = 0,
    WrongPassword = 1,
    NoSuchAccount = 2,
    AlreadyLoggedIn = 3,
    TakenOver = 4,
    TooManyAttempts = 5,
    Maintenance = 100,
    Outdated = 101,
};

enum class Registration {
    NameLength = 3,
    NameStart = 4,
    NameCharacters = 5,
    PasswordLength = 6,
    Created = 10,
    DeviceLimit = 11,
    NameTaken = 12,
};

// What a successful login tells about the user.
struct LoginRecord {
    PlayerProfile profile;
    int privilege = 0;
    std::uint32_t settings = 0;
    int safeFigure = 0;
    int safeMoney = 0;

    // The safe comes last, and a record that ends before it is still good for playing.
    static std::optional<LoginRecord> read(DantaInChim& message) {
        LoginRecord record;
        record.readProfile(message);
        if (message.ranShort()) return std::nullopt;
        record.readSafe(message);
        return record;
    }

private:
    void readProfile(DantaInChim& message) {
        profile.readIdentity(message);
        message.readByte();
        privilege = message.readByte();
        skipInts(message, 1);
        profile.readNames(message);
        skipInts(message, 1);
        profile.readPersonalData(message);
        message.readString();
        message.readString();
        profile.readStanding(message);
        settings = static_cast<std::uint32_t>(message.readInt());
        profile.readExperience(message);
    }

    void readSafe(DantaInChim& message) {
        message.readBytes(3);
        skipInts(message, message.readInt());
        skipInts(message, 1);
        message.readBytes(2);
        const int figure = message.readInt();
        const int money = message.readInt();
        if (message.ranShort()) return;
        safeFigure = figure;
        safeMoney = money;
    }
};

void settleRegistration(bool accepted) {
    if (SavedLogin::getInstance()->onRegistrationResult(accepted)) LobbyView::get().reloadSavedLogin();
}

bool lacksFullName(const PlayerProfile& user) {
    return user.fullName.empty() || user.fullName == getText(TextId::NoFullName) ||
           user.fullName == user.userName;
}

// What meets the user in the hall. The name prompt is not to be covered by the dice popup.
void welcome(const PlayerProfile& user) {
    const OState& state = *OState::getInstance();
    if (state.isMiniGameMode()) return;
    if (state.betaNoticeEnabled && !state.betaUrl.empty()) {
        CommerceHost::get().openAnnouncement();
    } else {
        const std::vector<OEvent>& events = Ongvit::getInstance()->events;
        const auto event = std::ranges::find(events, OEvent::kOpensAtLogin, &OEvent::kind);
        if (event != events.end()) openURL(event->link);
        if (lacksFullName(user)) return ProfileHost::get().openFullNamePrompt();
    }
    Shell::get().showTaiNoXiu();
}

// After a reconnect the server has to be told where the user was.
void returnToPlace(OPlayerInfo& user) {
    constexpr int kNoBoard = -1;
    const Screen screen = Stage::getInstance()->getScreen();
    const OBoard* board = OGame::getInstance()->getBoard();
    if (screen == Screen::Room) {
        const ORoom& room = *ORoom::getInstance();
        user.sendRequest293(room.type, room.zoneId, room.roomId, kNoBoard);
    } else if (screen == Screen::Board && board) {
        user.sendRequest293(board->type, board->zoneId, board->roomId, board->boardId);
    } else {
        return;
    }
    Loading::showOnScene();
}

std::string describeNewAccount(const std::string& name, int accountsLeft) {
    constexpr TextId kCreated{531}, kAccount{532}, kIsReady{533};
    constexpr TextId kLimitedAccount{535}, kIsReadyAndLeaves{536}, kMoreAccounts{537};
    if (OState::getInstance()->isMiniGameMode()) return getText(kCreated);
    if (accountsLeft == 0) return composeText(kAccount, name, kIsReady);
    return composeText(kLimitedAccount, name, kIsReadyAndLeaves, accountsLeft, kMoreAccounts);
}

std::string describeLengthRule(TextId subject) {
    constexpr TextId kTo{528};
    constexpr int kShortest = 4, kLongest = 20;
    return composeText(subject, kShortest, TextId::Space, kTo, TextId::Space, kLongest);
}

std::optional<std::string> describeRefusedRegistration(Registration status, const std::string& name) {
    constexpr TextId kIsTaken{179}, kNameNotAllowed{525}, kNameLength{526}, kPasswordLength{527};
    constexpr TextId kDeviceLimit{534};
    switch (status) {
        case Registration::NameTaken:
            return composeText(TextId::UserName, TextId::Space, name, TextId::Space, kIsTaken);
        case Registration::NameStart:
        case Registration::NameCharacters: return getText(kNameNotAllowed);
        case Registration::NameLength: return describeLengthRule(kNameLength);
        case Registration::PasswordLength: return describeLengthRule(kPasswordLength);
        case Registration::DeviceLimit: return getText(kDeviceLimit);
        default: return std::nullopt;
    }
}

}  // namespace

void OPlayerInfo::loginWithSavedAccount() {
    if (!std::exchange(reloginPending, false)) return;
    const bool isWaiting = SavedLogin::getInstance()->logIn();
    if (isWaiting && Stage::getInstance()->getScreen() != Screen::Loading) Loading::showOnScene();
}

void OPlayerInfo::loginAgainConfirmed() {
    if (const std::optional<Credentials> account = SavedLogin::getInstance()->account()) {
        requestLogin(account->userName, account->password, true);
    }
}

void OPlayerInfo::onLoginSuccess(DantaInChim& message) {
    const std::optional<LoginRecord> record = LoginRecord::read(message);
    if (!record) return;
    const bool isNewUser = record->profile.userId != userId;
    if (isNewUser && userId != 0) {
        // The game list may have come ahead of this message, and then nothing would send it again.
        std::vector<GameListEntry> games = std::move(Ongvit::getInstance()->gameList);
        forgetUser();
        leaveLobby();
        Ongvit::getInstance()->gameList = std::move(games);
    }
    static_cast<PlayerProfile&>(*this) = record->profile;
    privilege = record->privilege;
    settings = record->settings;
    safeFigure = record->safeFigure;
    safeMoney = record->safeMoney;
    settleRegistration(true);

    if (isNewUser || !isPastLogin(Stage::getInstance()->getScreen())) {
        Stage::getInstance()->showHall();
        welcome(*this);
    } else {
        LobbyView::get().refreshUserInfo();
        returnToPlace(*this);
    }
}

void OPlayerInfo::onLoginRefused(DantaInChim& message) {
    constexpr TextId kTooManyAttempts{239}, kMaintenance{520}, kRefused{521};
    constexpr TextId kTakenOver{522}, kIsLoggedInElsewhere{523}, kWrongPassword{524};
    Loading::hide();
    const std::string name = message.readString();
    const int status = message.readByte();
    switch (Refusal{status}) {
        case Refusal::LoggedOut: return logOut();
        case Refusal::WrongPassword: return showMessageBox(kWrongPassword);
        case Refusal::NoSuchAccount:
            return showMessageBox(TextId::UserName, TextId::Space, name, TextId::DoesNotExist);
        case Refusal::AlreadyLoggedIn:
            OPopup::createConfirm(rootLayer(),
                                  composeText(TextId::UserName, TextId::Space, name, kIsLoggedInElsewhere),
                                  [] { getInstance()->loginAgainConfirmed(); });
            return;
        case Refusal::TakenOver: logOut(); return showMessageBox(kTakenOver);
        case Refusal::TooManyAttempts: return showMessageBox(kTooManyAttempts);
        case Refusal::Maintenance: return showMessageBox(kMaintenance);
        case Refusal::Outdated:
            OPopup::createConfirm(rootLayer(), getText(kRefused),
                                  [] { openURL(OState::getInstance()->boardLinkUrl); });
            return;
        default: return showMessageBox(kRefused, status);
    }
}

void OPlayerInfo::onRegisterResult(DantaInChim& message) {
    Loading::hide();
    const Registration status{message.readByte()};
    const std::string name = Utils::replaceLettersReverse(message.readString());
    skipInts(message, 1);
    const int accountsLeft = std::max(message.readInt(), 0);
    if (status == Registration::Created) {
        settleRegistration(true);
        showMessageBox(describeNewAccount(name, accountsLeft));
    } else if (const std::optional<std::string> reason = describeRefusedRegistration(status, name)) {
        settleRegistration(false);
        showMessageBox(*reason);
    }
}

}  // namespace kovrane
