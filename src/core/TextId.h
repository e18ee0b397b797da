#pragma once

namespace kovrane {

// An index into the server's text table. Only ids with several users are named here.
enum class TextId : int {
    Empty = 0,
    Space = 1,
    Colon = 2,
    Comma = 3,
    Period = 4,
    Ellipsis = 5,
    Asterisk = 6,
    Semicolon = 7,
    Dash = 8,
    CurrencyUnit = 11,
    RoomPrefix = 15,
    TablePrefix = 17,
    UserName = 19,
    Password = 20,
    RepeatPassword = 23,
    MoneyUnit = 33,
    SecondMoneyUnit = 34,
    NoNetwork = 37,
    Thousands = 55,
    Millions = 56,
    Billions = 57,
    FeatureUnavailable = 97,
    IsClosed = 98,
    Page = 100,
    Male = 103,
    Female = 104,
    RequestSent = 187,
    IsOffline = 193,
    ConfirmLeaveTable = 201,
    ConfirmStandUp = 202,
    Sit = 213,
    Ready = 224,
    Points = 308,
    DoesNotExist = 313,
    CannotChatWithSelf = 314,
    CannotInviteSelf = 315,
    PartnerLogin = 348,
    OrderPlacedPrefix = 454,
    OrderPlacedSuffix = 455,
    NotEnoughMoney = 514,
    NotEnoughSecondMoney = 515,
    WantsToBeFriend = 559,
    BadPasswordLength = 575,
    PasswordsDiffer = 576,
    NoFullName = 622,
    Gender = 626,
    Phone = 639,
    TooPoorToPlayOn = 700,
    ChatBlocked = 710,
    ChatChannelRestricted = 711,
    InvalidPlay = 717,
    DoesNotBeat = 718,
    Percent = 1093,
};

constexpr TextId operator+(TextId first, int offset) {
    return TextId{static_cast<int>(first) + offset};
}

}  // namespace kovrane
