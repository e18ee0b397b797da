#include "popups/safe/KetSat.h"
#include "tests/journeys/commerce/CommerceJourney.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PathId kDeposit{1042}, kWithdraw{1043};

class SafeJourney : public CommerceJourney {
protected:
    void openSafe() { showCentered(rootLayer(), make<KetSat>()); }

    void move(PathId button, const std::string& amount) {
        fillIn(TextId::CurrencyUnit, amount);
        tap(button);
    }
};

TEST_F(SafeJourney, MovesMoneyInAndOutAsTheLabelsWriteIt) {
    server.config().safeWithdrawRate = "0.15";
    logIn();
    openSafe();
    snapshot("safe");
    EXPECT_TRUE(shows("The fee for withdrawals is 15%."));
    move(kDeposit, "1.000");
    EXPECT_EQ(server.lastPayload(Command::TransferMoney), Writer().raw({11, 1, 1}).int32(1000).bytes());
    EXPECT_FALSE(shows(kDeposit));
    confirmMessage();

    openSafe();
    EXPECT_TRUE(shows("999.000 $"));
    move(kWithdraw, "1001");
    move(kWithdraw, "1000");
    EXPECT_EQ(server.lastPayload(Command::TransferMoney), Writer().raw({11, 0, 1}).int32(1000).bytes());
    EXPECT_EQ(user().safeMoney, 0);
}

TEST_F(SafeJourney, MovesNothingButAnAmountThatIsThere) {
    accounts().user().money = std::numeric_limits<int>::max();
    server.config().safeDepositRate = "0.015";
    logIn();
    openSafe();
    EXPECT_TRUE(shows("The fee for deposits is 2%."));
    for (const char* amount : {"2147483648", "4294967297", "99999999999999999999999", "-5", "5k", "1,5"}) {
        move(kDeposit, amount);
        ASSERT_FALSE(server.received(Command::TransferMoney)) << amount;
    }
    move(kDeposit, "2.147.483.647");
    EXPECT_EQ(user().money, 0);
}

}  // namespace
}  // namespace kovrane
