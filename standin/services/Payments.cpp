#include "standin/services/Payments.h"

#include <array>

#include "standin/services/Accounts.h"

namespace standin {

namespace {

constexpr CommandId kTransferMoney = 184;
constexpr CommandId kGetPaymentOptions = 272;
constexpr CommandId kCardPayment = 273;
constexpr CommandId kSmsPayment = 280;
constexpr CommandId kLevelPaymentTable = 4118;
constexpr CommandId kAccountChanged = 4280;
constexpr CommandId kBankList = 4325;
constexpr CommandId kPaymentOptions = 4368;
constexpr CommandId kPaymentResult = 4369;
constexpr CommandId kSmsPaymentInfo = 4376;

constexpr int kScoreChanged = 4;
constexpr int kSafeChanged = 11;
constexpr int kTopLevel = 10;
constexpr int kFirstLogoId = 901;
constexpr int kCarriers = 3;
constexpr double kSmsSeconds = 2;
constexpr std::array kBanks{"Acorn", "Beacon", "Cobalt", "Dune", "Ember", "Fjord"};

// Larger payments give more than their amount. The client puts its own unit in place of "Xu".
std::vector<Payments::Promotion> standardPromotions() {
    using enum Payments::Type;
    return {{kCard, 10'000, 10'000, "10K = 10.000 Xu"},
            {kCard, 20'000, 21'000, "20K = 21.000 Xu"},
            {kCard, 50'000, 55'000, "50K = 55.000 Xu"},
            {kCard, 100'000, 115'000, "100K = 115.000 Xu"},
            {kCard, 200'000, 240'000, "200K = 240.000 Xu"},
            {kCard, 500'000, 650'000, "500K = 650.000 Xu"},
            {kSms, 15'000, 16'000, ""},
            {kPlatform, 100'000, 120'000, ""},
            {kPlatform, 500'000, 650'000, ""},
            // The client prints these texts so close together that only every other line has room.
            {kTransfer, 50'000, 60'000, "Transfers arrive within a day."},
            {kTransfer, 100'000, 125'000, ""},
            {kTransfer, 200'000, 260'000, "They give more than cards do."},
            {kTransfer, 500'000, 700'000, ""},
            {kTransfer, 1'000'000, 1'500'000, ""}};
}

Bytes levelTable() {
    Writer out;
    out.int32(kTopLevel + 1);
    for (int level = 0; level <= kTopLevel; ++level) {
        const int least = level * Payments::kScorePerLevel;
        const int most =
            level == kTopLevel ? std::numeric_limits<int>::max() : least + Payments::kScorePerLevel - 1;
        out.int32(level)
            .int32(level)
            .string("VIP " + std::to_string(level))
            .int32(least)
            .int32(most)
            .int32(0);
    }
    return out;
}

}  // namespace

Payments::Payments(Server& server) : promotions(standardPromotions()), server_(server) {
    options = {{1, kCard, 0, "Ruby card", kFirstLogoId},
               {2, kCard, 0, "Jade card", kFirstLogoId + 1},
               {3, kCard, 0, "Azure card", kFirstLogoId + 2},
               {11, kSms, 5'000, "Short message"},
               {12, kSms, 10'000, "Long message"},
               {13, kSms, 15'000, "Gold message"},
               {21, kPlatform, 20'000, "Handful"},
               {22, kPlatform, 50'000, "Purse"},
               {23, kPlatform, 100'000, "Chest"},
               {24, kPlatform, 500'000, "Vault"}};
    for (int carrier = 0; carrier < kCarriers; ++carrier) {
        server.web().servePhoto(kFirstLogoId + carrier, "carrier_" + std::to_string(carrier + 1) + ".png");
    }
    server.on(kGetPaymentOptions, [this](Reader&) { pushOptions(); });
    server.on(kCardPayment, [this](Reader& payload) { onCard(payload); });
    server.on(kSmsPayment, [this](Reader& payload) { onSms(payload); });
    server.on(kTransferMoney, [this](Reader& payload) { onTransfer(payload); });
}

Player& Payments::user() const {
    return server_.get<Accounts>().user();
}

void Payments::onLoggingIn() {
    server_.push(kLevelPaymentTable, levelTable());
    Writer banks;
    banks.int32(kBanks.size());
    for (int id = 1; const char* name : kBanks) banks.int32(id++).string(name).zeros(sizeof(float));
    server_.push(kBankList, banks);
}

// A text message that is on its way must not pay the next user.
void Payments::onLoggedOut() {
    server_.timeline().cancel(this);
}

void Payments::pushOptions() {
    Writer out;
    out.byte(static_cast<int>(options.size()));
    for (const Option& option : options) {
        out.int32(option.id)
            .byte(option.type)
            .int32(option.amount)
            .string(option.title)
            .number(option.logoId);
        out.string("").string("offer." + std::to_string(option.id)).byte(option.available);
    }
    out.byte(static_cast<int>(promotions.size()));
    for (const Promotion& promotion : promotions) {
        out.byte(promotion.type).int32(promotion.amount).int32(promotion.value).string(promotion.text);
    }
    server_.push(kPaymentOptions, out);
}

void Payments::onCard(Reader& payload) {
    payload.byte();
    payload.int32();
    payload.string();
    payload.string();
    const int amount = payload.int32();
    if (amount > 0) return payIn(kCard, amount);
    server_.push(kPaymentResult, Writer().byte(0).string("Please choose the value of your card."));
}

void Payments::onSms(Reader& payload) {
    payload.byte();
    const int amount = payload.int32();
    server_.push(kSmsPaymentInfo, Writer().string("TOPUP " + std::to_string(user().id)));
    server_.timeline().after(
        kSmsSeconds, [this, amount] { payIn(kSms, amount); }, this);
}

void Payments::payIn(Type type, int amount) {
    int value = amount;
    for (const Promotion& promotion : promotions) {
        if (promotion.type == type && promotion.amount == amount) value = promotion.value;
    }
    credit(user().money, value);
    credit(user().paymentScore, amount);
    server_.push(kAccountChanged, Writer().byte(kScoreChanged).int32(user().paymentScore));
    server_.push(kPaymentResult, Writer().byte(1).byte(type).int32(amount).int32(value).int32(user().money));
}

void Payments::onTransfer(Reader& payload) {
    if (payload.byte() != kSafeChanged) return;
    const bool isDeposit = payload.byte() == 1;
    payload.byte();
    const int amount = payload.int32();

    int& source = isDeposit ? user().money : user().safeMoney;
    std::string notice = "No money was moved.";
    if (amount > 0 && amount <= source) {
        source -= amount;
        credit(isDeposit ? user().safeMoney : user().money, amount);
        notice = isDeposit ? "Your money is in the safe." : "Your money is back in your wallet.";
    }
    server_.push(
        kAccountChanged,
        Writer().byte(kSafeChanged).string(notice).raw(user().balances()).int32(0).int32(user().safeMoney));
}

}  // namespace standin
