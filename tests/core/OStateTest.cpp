#include "core/OState.h"

#include "core/StorageKeys.h"
#include "engine/UserDefault.h"
#include "tests/support/CoreTest.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

// The kind of each field of the configuration, ten to a group: byte, int, string or table.
constexpr std::string_view kLayout =
    "bsssiiiiii iiiiibbibb bbbbbbibbb bbbbbbbbbb bbbsssssss sbbbbbbsis "
    "sisbssiiii ibsbiissbb bbsbbbsbsi issbbbbbss bttbbssiib bss";

// A configuration in which an int or a string holds the number of its field, and a byte 0.
class Payload {
public:
    Payload& set(int field, int value) {
        values_[field] = value;
        return *this;
    }

    DataOutChim upTo(int lastField = 113) const {
        DataOutChim out;
        int field = 0;
        for (const char kind : kLayout) {
            if (kind == ' ') continue;
            if (++field > lastField) break;
            const int value = values_.contains(field) ? values_.at(field) : kind == 'b' ? 0 : field;
            if (kind == 'b') out.writeByte(value);
            if (kind == 'i' || kind == 't') out.writeInt(value);
            if (kind == 's') out.writeDouble(value);
            for (int row = 0; kind == 't' && row < value; ++row) out.writeDouble(field * 100 + row);
        }
        return out;
    }

private:
    std::map<int, int> values_{{1, 1}, {54, -1}, {55, -1}, {102, 2}, {103, 3}};
};

class State : public CoreTest {
protected:
    State() {
        forgetTables();
        registerConfigurationHandlers();
    }

    static void configure(const Payload& payload, int lastField = 113) {
        ASSERT_TRUE(receive(Command::ServerConfig, payload.upTo(lastField)));
    }

    OState& state = *OState::getInstance();
};

TEST_F(State, EveryNumberAndTextComesFromItsOwnField) {
    const std::map<int, int OState::*> bytes{
        {17, &OState::gameCountdownSeconds}, {19, &OState::userNameMinLength},
        {20, &OState::userNameMaxLength},    {21, &OState::passwordMinLength},
        {22, &OState::passwordMaxLength},    {54, &OState::hourWindowStart},
        {55, &OState::hourWindowEnd}};
    const std::map<int, int OState::*> ints{{8, &OState::betStep},
                                            {18, &OState::photoCacheLimit},
                                            {59, &OState::minCashOut},
                                            {62, &OState::minTransfer},
                                            {70, &OState::hallNumber},
                                            {75, &OState::noticeLineLimit},
                                            {76, &OState::pendingChatUserId},
                                            {108, &OState::paymentBonus},
                                            {109, &OState::shopType5MinLevel}};
    const std::map<int, std::string OState::*> texts{
        {3, &OState::photoUrlPart1},     {4, &OState::photoUrlPart2},     {44, &OState::hookText2},
        {45, &OState::webLinkUrl},       {46, &OState::secondWebUrl},     {48, &OState::hookText},
        {51, &OState::boardLinkUrl},     {58, &OState::screenLinkSuffix}, {60, &OState::cashOutRateText1},
        {61, &OState::cashOutRateText2}, {63, &OState::paymentTab4Text},  {77, &OState::pendingChatUserName},
        {83, &OState::appLinkUrl},       {89, &OState::resourceBaseUrl},  {99, &OState::betaUrl},
        {100, &OState::rowTextList},     {106, &OState::paymentRowText1}, {107, &OState::paymentRowText2}};

    Payload payload;
    for (const auto& entry : bytes) payload.set(entry.first, entry.first);
    configure(payload.set(53, 1).set(110, 0xFF));

    for (const auto& [field, member] : bytes) EXPECT_EQ(state.*member, field);
    for (const auto& [field, member] : ints) EXPECT_EQ(state.*member, field);
    for (const auto& [field, member] : texts) EXPECT_EQ(state.*member, std::to_string(field));
    EXPECT_EQ(state.pendingChatUserPhoto, 78);
    EXPECT_EQ(state.safeDepositRate, 112);
    EXPECT_EQ(state.safeWithdrawRate, 113);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(key::kServerType), -1);
    EXPECT_TRUE(state.configured);
    EXPECT_FALSE(state.isMiniGameMode());
}

TEST_F(State, EverySwitchComesFromItsOwnField) {
    const std::map<int, bool OState::*> switches{
        {16, &OState::gameCountdownEnabled}, {28, &OState::shopEnabled},
        {29, &OState::paymentEnabled},       {30, &OState::paymentTab2Enabled},
        {31, &OState::paymentTab1Enabled},   {32, &OState::paymentTab3Enabled},
        {33, &OState::guildEnabled},         {34, &OState::friendsEnabled},
        {35, &OState::functionItem4Enabled}, {36, &OState::photosEnabled},
        {37, &OState::functionItem8Enabled}, {38, &OState::functionItem7Enabled},
        {39, &OState::registerEnabled},      {40, &OState::loginEnabled},
        {41, &OState::chatEnabled},          {43, &OState::webLinkEnabled},
        {52, &OState::taiNoXiuEnabled},      {56, &OState::paymentTab4Enabled},
        {80, &OState::zeroPointsAccess},     {98, &OState::betaNoticeEnabled},
        {104, &OState::paymentTab5Enabled},  {105, &OState::shopType5Enabled},
        {111, &OState::ownDetailAction}};
    for (const auto& on : switches) {
        configure(Payload().set(on.first, 1));
        for (const auto& [field, member] : switches) EXPECT_EQ(state.*member, field == on.first) << field;
    }
}

TEST_F(State, ATableIsReplacedWholeUnlessTheNewOneIsEmpty) {
    configure(Payload().set(103, 0));
    EXPECT_THAT(RPath0::getInstance()->entries, ElementsAre("10200", "10201"));
    EXPECT_EQ(getText(TextId::Dash), "-");

    configure(Payload().set(102, -1).set(103, 1));
    EXPECT_THAT(RPath0::getInstance()->entries, ElementsAre("10200", "10201"));
    EXPECT_THAT(RText::getInstance()->entries, ElementsAre("10300"));
}

TEST_F(State, ARefusalLeavesOnlyTheMiniGamesAndPayments) {
    configure(Payload().set(28, 1).set(30, 1).set(31, 1).set(33, 1).set(34, 1).set(52, 1));
    configure(Payload().set(1, 0), 1);
    EXPECT_TRUE(state.isMiniGameMode());
    EXPECT_FALSE(state.isDownloading());
    EXPECT_TRUE(state.paymentEnabled && state.paymentTab3Enabled);
    EXPECT_FALSE(state.shopEnabled || state.paymentTab1Enabled || state.paymentTab2Enabled ||
                 state.guildEnabled || state.friendsEnabled || state.taiNoXiuEnabled);
}

TEST_F(State, ACutOffConfigurationCountsAndKeepsTheModeThatItNamed) {
    for (const int mode : {1, 0}) {
        state.configured = false;
        configure(Payload().set(53, mode), 88);
        EXPECT_TRUE(state.configured);
        EXPECT_EQ(state.isMiniGameMode(), mode == 1);
        EXPECT_EQ(state.appLinkUrl, "83");
        EXPECT_FALSE(state.isDownloading());
    }
    receive(Command::ServerConfig, Payload().upTo(101), Int32{INT32_MAX}, "only.png");
    EXPECT_TRUE(state.isDownloading());
}

TEST_F(State, TheShopAndPaymentsKeepToTheHourWindow) {
    struct Case {
        int start, end, hour;
        bool open;
    };
    for (const auto [start, end, hour, open] : {Case{8, 22, 7, false},
                                                {8, 22, 8, true},
                                                {8, 22, 22, true},
                                                {8, 22, 23, false},
                                                {22, 8, 23, false},
                                                {0, 24, 24, true},
                                                {-1, 22, 23, true},
                                                {8, 25, 3, true}}) {
        SCOPED_TRACE(testing::Message() << hour << " in " << start << " to " << end);
        state.applyServerHour(hour, false);
        configure(Payload().set(28, 1).set(29, 1).set(32, 1).set(54, start).set(55, end));
        EXPECT_EQ(state.shopEnabled, open);
        EXPECT_EQ(state.paymentEnabled, open);
        EXPECT_EQ(state.paymentTab3Enabled, start < 0 || end > 24);
    }
}

TEST_F(State, OpeningHourRestoresOnlyWhatWasConfigured) {
    configure(Payload().set(28, 1).set(54, 8).set(55, 22));
    ASSERT_FALSE(state.shopEnabled);
    state.applyServerHour(8, true);
    EXPECT_TRUE(state.shopEnabled);
    EXPECT_FALSE(state.paymentEnabled);
}

TEST_F(State, TheHallCounterIsTheSecondNumberOfItsUpdate) {
    receive(Command::Message4418, Int32{7}, Int32{12345});
    EXPECT_EQ(state.hallNumber, 12345);
}

TEST_F(State, TheScaleFactorsUndoTheWindowsStretch) {
    const std::pair<Size, Vec2> cases[] = {
        {{1920, 1080}, {0.9375, 1}}, {{1024, 768}, {1, 0.8}}, {{800, 480}, {1, 1}}};
    for (const auto& [window, scale] : cases) {
        engine::Director::getInstance()->setOpenGLView(engine::GLView::createHeadless(window));
        const OState measured;
        EXPECT_FLOAT_EQ(measured.screenScaleX, scale.x);
        EXPECT_FLOAT_EQ(measured.screenScaleY, scale.y);
    }
}

}  // namespace
}  // namespace kovrane
