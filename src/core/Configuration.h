#pragma once

#include <string>

namespace kovrane {

// The switches, limits, texts and addresses that the server sets, with the values that hold until it does.
struct Configuration {
    // The login screen.
    bool loginEnabled = true;
    bool registerEnabled = true;
    bool functionItem7Enabled = true;  // Logging in through a partner network.
    bool webLinkEnabled = true;        // The notice in the header, and the menu entry that opens webLinkUrl.
    int userNameMinLength = 4;
    int userNameMaxLength = 20;
    int passwordMinLength = 4;
    int passwordMaxLength = 20;

    // The lobby.
    bool chatEnabled = true;
    bool friendsEnabled = false;
    bool guildEnabled = false;
    bool functionItem4Enabled = false;
    bool functionItem8Enabled = false;
    bool taiNoXiuEnabled = true;   // The floating button of the dice popup.
    bool zeroPointsAccess = true;  // Users who never paid see the shop and the message lines too.
    int hallNumber = 0;            // The counter on the hall and room screens.
    int noticeLineLimit = 20;

    // The announcement picture shown after login.
    bool betaNoticeEnabled = false;
    std::string betaUrl;

    // The account that the contact buttons open a private chat with.
    int pendingChatUserId = 0;
    std::string pendingChatUserName;
    double pendingChatUserPhoto = 1;

    // Tables.
    int betStep = 10;
    bool gameCountdownEnabled = true;  // The ready button and its countdown.
    int gameCountdownSeconds = 10;

    // The shop. It and the payments are open from the first hour to the last, when both lie in 0 to 24.
    bool shopEnabled = false;
    bool shopType5Enabled = false;
    int shopType5MinLevel = 0;
    int hourWindowStart = -1;
    int hourWindowEnd = -1;
    bool shopEnabledInWindow = false;
    bool paymentEnabledInWindow = false;

    // Paying in.
    bool paymentEnabled = false;
    bool paymentTab1Enabled = false;  // SMS.
    bool paymentTab2Enabled = false;  // Card.
    bool paymentTab3Enabled = false;  // Platform.
    bool paymentTab4Enabled = false;  // Withdrawal.
    bool paymentTab5Enabled = false;  // Information.
    std::string rowTextList;          // The card amounts, separated by commas.
    std::string paymentRowText1;      // The two texts of the information tab.
    std::string paymentRowText2;
    int paymentBonus = 0;  // In per cent.

    // Paying out.
    int minCashOut = 500'000;
    std::string cashOutRateText1 = "3.8";
    std::string cashOutRateText2 = "5.8";
    int minTransfer = 50'000;  // The least withdrawal, and its text.
    std::string paymentTab4Text = "3.8";

    // The money safe and its fees.
    bool ownDetailAction = false;
    float safeDepositRate = 0;
    float safeWithdrawRate = 0;

    // Downloads. Without photos every player gets a built-in avatar, numbered from avatarBase.
    std::string resourceBaseUrl;
    bool photosEnabled = true;
    int avatarBase = 121;
    std::string photoUrlPart1;
    std::string photoUrlPart2;
    int photoCacheLimit = 200;

    // Web pages.
    std::string webLinkUrl;
    std::string secondWebUrl;
    std::string appLinkUrl;
    std::string boardLinkUrl;  // Offered when a login is refused.
    std::string screenLinkSuffix;
    std::string hookText;  // The announcement's link; a server notice may replace it.
    std::string hookText2;
};

}  // namespace kovrane
