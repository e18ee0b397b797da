#include "engine/Input.h"
#include "standin/services/Payments.h"
#include "tests/journeys/commerce/CommerceJourney.h"

namespace kovrane {
namespace {

using standin::Payments;

constexpr PathId kPopup{43};
constexpr PathId kBankList{16};
constexpr PathId kWithdrawTab{174}, kCardTab{176}, kSmsTab{180}, kInformationTab{1029};
constexpr PathId kCardTabSelected{177}, kStoreTabSelected{179}, kInformationTabSelected{1028};
constexpr TextId kSerial{665}, kCode{666}, kAmount{464};
constexpr Vec2 kSecondCarrier{400, 297};

class PaymentJourney : public CommerceJourney {
protected:
    Payments& payments() { return server.get<Payments>(); }
    void openPayment() { openFromHall(PathId::PaymentButton); }

    void fillInCard(const std::string& amount) {
        fillIn(kSerial, "SN-1");
        fillIn(kCode, " 4242 ");
        tap(PathId::ChooseButton);
        snapshot("payment_amounts");
        tap("Value " + amount, 0);
    }
};

TEST_F(PaymentJourney, ShowsEveryPageAndClosesWithEscape) {
    server.config().paymentBonus = 20;
    openPayment();
    snapshot("payment_store");
    EXPECT_EQ(boxOf(kStoreTabSelected).origin, (Vec2{62, 334}));
    EXPECT_EQ(boxOf(kWithdrawTab).origin, (Vec2{614, 334}));
    EXPECT_TRUE(shows("+20%"));
    EXPECT_TRUE(shows("120.000 $")) << "a promotion takes the place of the option's amount";

    tap(kInformationTab);
    snapshot("payment_information");
    EXPECT_TRUE(shows(server.config().paymentRowText2) && shows("1001") && shows("1.500.000 $"));
    EXPECT_EQ(tapAndRead(PathId{1033}), getText(TextId{1117}));

    tap(kCardTab);
    wait(0.5f);
    snapshot("payment_card");
    EXPECT_TRUE(shows("20K = 21.000 $"));
    EXPECT_FALSE(shows(server.config().paymentRowText2));
    EXPECT_THAT(server.web().requests(), testing::Contains("photos/903.png"));

    pressEscape();
    wait(1);
    EXPECT_FALSE(shows(kPopup));
    tap(PathId::PaymentButton);
    EXPECT_TRUE(waitFor(kStoreTabSelected));
    EXPECT_EQ(server.payloads(Command::GetPaymentOptions).size(), 1u);
}

TEST_F(PaymentJourney, AsksForTheOptionsAgainAtEachOpeningWhileThereAreNoPromotions) {
    payments().promotions.clear();
    openPayment();
    tap(PathId::CloseButton);
    wait(1);
    tap(PathId::PaymentButton);
    EXPECT_TRUE(waitFor(kStoreTabSelected));
    EXPECT_EQ(server.payloads(Command::GetPaymentOptions).size(), 2u);
}

TEST_F(PaymentJourney, SendsTheConfirmedCardAlsoWhenNewOptionsArriveMeanwhile) {
    payments().promotions.clear();
    openPayment();
    tap(kCardTab);
    EXPECT_EQ(tapAndRead(PathId::SubmitButton), getText(TextId{185}));
    fillIn(kSerial, "SN-1");
    fillIn(kCode, getText(kCode));
    EXPECT_EQ(tapAndRead(PathId::SubmitButton), getText(TextId{186}));

    fillInCard("20000");
    EXPECT_TRUE(shows("20K"));
    tapAt(kSecondCarrier);
    tap(PathId::SubmitButton);
    payments().pushOptions();
    settle();
    confirmMessage();
    EXPECT_EQ(server.lastPayload(Command::CardPayment),
              Writer().byte(2).int32(2).string("SN-1").string(" 4242 ").int32(20'000).bytes());
    EXPECT_EQ(user().money, 1'020'000);

    confirmMessage();
    EXPECT_EQ(takeMessage(), getText(TextId::RequestSent));
    tap(kCardTab);
    EXPECT_FALSE(shows("SN-1"));
}

// The lists lie over the popup, and go first. A tap beside one closes it and does nothing else.
TEST_F(PaymentJourney, EscapeOrATapBesideClosesAnOpenListOfAmountsOrBanksBeforeThePopup) {
    openPayment();
    for (const auto& [tab, inTheList] : {std::pair{kCardTab, "Value 20000"}, {kWithdrawTab, "Acorn"}}) {
        tap(tab);
        tap(PathId::ChooseButton);
        ASSERT_TRUE(shows(inTheList));
        pressEscape();
        EXPECT_FALSE(shows(inTheList));
        EXPECT_TRUE(shows(kPopup));

        tap(PathId::ChooseButton);
        tapAt({250, 250});  // Beside the list, on the withdrawal's amount.
        EXPECT_FALSE(shows(inTheList));
        EXPECT_EQ(engine::Input::getInstance()->getFocus(), nullptr);
    }
    pressEscape();
    wait(1);
    EXPECT_FALSE(shows(kPopup));
}

TEST_F(PaymentJourney, ReturnInTheCardAndWithdrawalBoxesChecksAndSendsAsTheirButtonsDo) {
    openPayment();
    tap(kCardTab);
    fillInAndReturn(kSerial, "SN-1");
    EXPECT_EQ(takeMessage(), getText(TextId{186}));
    fillInAndReturn(kCode, "4242");
    confirmMessage();
    EXPECT_EQ(server.lastPayload(Command::CardPayment),
              Writer().byte(2).int32(1).string("SN-1").string("4242").int32(0).bytes());
    confirmMessage();
    EXPECT_EQ(takeMessage(), getText(TextId::RequestSent));

    tap(kWithdrawTab);
    fillInAndReturn(kAmount, "50000");
    EXPECT_EQ(takeMessage(), getText(TextId{465}));
}

TEST_F(PaymentJourney, KeepsACardThatCannotBeSent) {
    server.config().rowTextList = "10000,15000";
    openPayment();
    tap(kCardTab);
    fillInCard("15000");
    EXPECT_TRUE(shows("15.000"));
    tap(PathId::SubmitButton);
    server.link().refuse();
    dropLink();
    settle();
    click(boxOf(PathId::OkButton).center());
    EXPECT_EQ(message(), getText(TextId::NoNetwork));
    EXPECT_TRUE(shows("SN-1") && shows("4242"));
}

TEST_F(PaymentJourney, PaysBySmsUnlessTheOptionIsUnavailable) {
    payments().options = {{11, Payments::kSms, 5'000, "Open"},
                          {.id = 12, .type = Payments::kSms, .title = "Shut", .available = false}};
    openPayment();
    tap(kSmsTab);
    snapshot("payment_sms");
    tap(PathId::ChooseButton);
    EXPECT_TRUE(shows(TextId{550}));
    tapAt({430, 240});  // On the box, over the other option.
    tap(PathId::SubmitButton);
    EXPECT_EQ(server.lastPayload(Command::SmsPayment), Writer().byte(1).int32(5'000).bytes());

    EXPECT_EQ(tapAndRead("Shut"), getText(TextId{95}));
    EXPECT_FALSE(shows(PathId::SubmitButton));
    EXPECT_TRUE(waitUntil([] { return user().money == 1'005'000; }));
    confirmMessage();
    tap(kCardTab);
    EXPECT_EQ(tapAndRead(PathId::SubmitButton), getText(TextId{184}));
}

TEST_F(PaymentJourney, ReachesTheInformationPageWhenItIsTheOnlyOne) {
    standin::Configuration& config = server.config();
    config.paymentTab1Enabled = config.paymentTab2Enabled = false;
    config.paymentTab3Enabled = config.paymentTab4Enabled = false;
    openPayment();
    tap(kInformationTab);
    EXPECT_EQ(boxOf(kInformationTabSelected).origin, (Vec2{338, 334}));
    EXPECT_TRUE(shows(config.paymentRowText1));
}

TEST_F(PaymentJourney, ChecksAWithdrawalButNeverPretendsToSendIt) {
    server.config().paymentTab3Enabled = false;
    openPayment();
    EXPECT_TRUE(shows(kCardTabSelected));
    tap(kWithdrawTab);
    EXPECT_FALSE(shows(kSerial));
    // The amount field stops short of the bank box, which is as wide as the field's picture allows.
    const std::vector<engine::Shown> fields = Sight(PathId::PaymentField).find();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].box, (Rect{400, 228, 294, 43}));
    EXPECT_LE(fields[0].box.getMaxX(), fields[1].box.getMinX());
    EXPECT_EQ(tapAndRead(PathId::SubmitButton), getText(TextId{465}));

    // The bank box opens its list wherever it is tapped, with its arrow at its end and the list under it.
    const Rect bankBox = fields[1].box;
    EXPECT_GE(boxOf(PathId::ChooseButton).getMaxX(), bankBox.getMaxX() - 10);
    tap(TextId{458});
    EXPECT_TRUE(shows("Acorn"));
    const Vec2 rightPart = bankBox.center() + Vec2{60, 0};
    tapAt(rightPart);
    EXPECT_FALSE(shows("Acorn"));
    tapAt(rightPart);
    const Rect list = boxOf(kBankList);
    EXPECT_EQ(list.origin.x, bankBox.origin.x);
    EXPECT_EQ(list.size.width, bankBox.size.width);
    EXPECT_EQ(list.getMaxY(), bankBox.getMinY());
    snapshot("payment_withdraw");
    dragTo({430, 90}, {430, 220});
    wait(1);
    tapAt({430, 90});  // The last bank, over the form's button.
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(shows("Fjord"));
    EXPECT_FALSE(shows("Acorn"));

    fillIn(kAmount, "49a999");
    EXPECT_TRUE(shows("49.999"));
    EXPECT_EQ(tapAndRead(PathId::SubmitButton), composeText(TextId{475}, 50'000, TextId{476}));
    fillIn(kAmount, "50000");
    EXPECT_EQ(tapAndRead(PathId::SubmitButton), getText(TextId::FeatureUnavailable));
}

}  // namespace
}  // namespace kovrane
