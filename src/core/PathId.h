#pragma once

namespace kovrane {

// An index into the server's table of picture and sound files. Only ids with several users are named here.
enum class PathId : int {
    Blank = 0,
    ResourceFolder = 1,
    Fallback = 2,

    // Frames, fields and rows.
    BoxFrame = 11,
    BoxField = 12,
    LoginField = 24,
    SmallField = 25,
    PaymentField = 26,
    LobbyBackground = 29,
    UserPlate = 30,
    ListRow = 47,
    ListRowSelected = 48,
    MessageFrame = 61,
    Divider = 398,
    PricePanel = 1035,

    // Buttons of the popups and the lobby.
    DeclineButton = 96,
    AcceptButton = 97,
    OkButton = 122,
    CancelButton = 123,
    ChooseButton = 130,
    ConfirmButton = 131,
    CheckOn = 132,
    CheckOff = 133,
    BackButton = 137,
    GiftCodeButton = 140,
    NotificationsButton = 141,
    SettingsButton = 143,
    SubmitButton = 156,
    PaymentButton = 192,
    CloseButton = 193,

    // Marks.
    BonusBadge = 87,
    Emoticons = 294,
    UnreadBadge = 383,
    Lock = 384,
    LevelPrefix = 390,
    LevelMarkPrefix = 558,

    // The tables.
    CardCountBadge = 20,
    TableBackground = 37,
    SetUpButton = 205,
    ReadyButton = 206,
    ShowButton = 207,
    FoldButton = 212,
    AllInButton = 213,
    RaiseButton = 214,
    CallButton = 215,
    PassButton = 216,
    LeadButton = 217,
    PlayButton = 221,
    TableBanner = 505,
    FirstHandName = 506,
    FirstEmotion = 628,

    // Results at the seats.
    WinEffectPrefix = 568,
    PlaceEffectPrefix = 581,
    WinnerHalo = 596,
    ThirdPlace = 597,
    FourthPlace = 598,
    FrozenResult = 599,
    DrawResult = 601,
    FirstPlace = 603,
    SecondPlace = 604,
    WinResult = 606,
    LoseResult = 607,
    InstantWinResult = 608,
    MoneyDigits = 880,

    // Sounds.
    ClickSound = 882,
    SitDownSound = 898,
    OtherArrivesSound = 905,
    StandUpSound = 906,
    OtherLeavesSound = 913,
    DealSound = 929,
    CheckSound = 941,
    FoldSound = 942,
    PassSound = 945,
    PlaySound = 946,
    CutSound = 947,
};

constexpr PathId operator+(PathId first, int offset) {
    return PathId{static_cast<int>(first) + offset};
}

}  // namespace kovrane
