#include "popups/safe/KetSat.h"

#include "core/ComposeText.h"
#include "core/OState.h"
#include "popups/common/TypedAmount.h"
#include "ui/Builders.h"
#include "utils/Format.h"
#include "utils/Numbers.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{1044};
constexpr Vec2 kWalletPosition{382, 325};
constexpr Vec2 kSafePosition{382, 277};
constexpr Color3B kBalanceColor{242, 171, 46};

constexpr PathId kWithdrawButton{1043};
constexpr Vec2 kWithdrawPosition{288, 118};
constexpr PathId kDepositButton{1042};
constexpr Vec2 kDepositPosition{423, 118};

constexpr TextId kFeeFor{1098}, kDeposits{1119}, kWithdrawals{1118}, kFeeEnd{1099};
constexpr Vec2 kFeePosition{419, 70};
constexpr Color3B kFeeColor{255, 204, 0};

// Rounded up. A rate such as 0.15 lies a hair above its value in single precision, which must not count.
int percentOf(float rate) {
    constexpr double kTolerance = 1e-4;
    return Utils::ceilToInt(rate * 100.0 - kTolerance);
}

}  // namespace

KetSat::KetSat() : PopupFrame(kBackground) {
    addCloseButton(Closing::Remove);
    addBalance(OPlayerInfo::getInstance()->money, kWalletPosition);
    addBalance(OPlayerInfo::getInstance()->safeMoney, kSafePosition);
    amountBox_ = addField({.background = PathId::SmallField,
                           .insets = {6, 6, 39, 33},
                           .fontSize = RFonts::kSize,
                           .placeholder = getText(TextId::CurrencyUnit),
                           .maxLength = 50,
                           .color = {137, 137, 137},
                           .placeholderColor = {180, 180, 180},
                           .size = {169, 35},
                           .position = {372, 196}});
    Utils::createButton(this, kWithdrawButton, kWithdrawPosition, {this, &KetSat::withdraw});
    Utils::createButton(this, kDepositButton, kDepositPosition, {this, &KetSat::deposit});
    addFeeNotice();
}

void KetSat::addBalance(int amount, Vec2 position) {
    Utils::createLabel(this, composeText(Utils::formatMoney(amount), TextId::Space, TextId::MoneyUnit),
                       RFonts::kRegular, kBalanceColor, 24, position, anchor::kLeft);
}

// Only one fee is named, the one for deposits first.
void KetSat::addFeeNotice() {
    const OState& state = *OState::getInstance();
    const bool isForDeposits = state.safeDepositRate > 0;
    const float rate = isForDeposits ? state.safeDepositRate : state.safeWithdrawRate;
    if (!(rate > 0)) return;
    const std::string notice = composeText(kFeeFor, isForDeposits ? kDeposits : kWithdrawals, percentOf(rate),
                                           TextId::Percent, kFeeEnd);
    Utils::createLabel(this, notice, RFonts::kRegular, kFeeColor, 18, kFeePosition, anchor::kCenter);
}

void KetSat::deposit() {
    transfer(OPlayerInfo::SafeTransfer::Deposit, OPlayerInfo::getInstance()->money);
}

void KetSat::withdraw() {
    transfer(OPlayerInfo::SafeTransfer::Withdraw, OPlayerInfo::getInstance()->safeMoney);
}

void KetSat::transfer(OPlayerInfo::SafeTransfer direction, int available) {
    const std::optional<int> amount = parseAmount(amountBox_->getText());
    if (!amount || *amount > available) return;
    OPlayerInfo::getInstance()->requestMoneyTransfer(direction, *amount);
    closePopup();
}

}  // namespace kovrane
