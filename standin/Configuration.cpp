#include "standin/Configuration.h"

#include <mutex>

#include "standin/DataTables.h"

namespace standin {

namespace {

constexpr std::size_t kLeastPaths = 1050;
constexpr std::size_t kLeastTexts = 1120;
constexpr int kPhotoPrefixText = 353;

// The widths of fields that the client passes over.
constexpr std::size_t kByte = 1;
constexpr std::size_t kInt = 4;
constexpr std::size_t kString = 2;

std::vector<std::string> withGapsFilled(const DataTable& table, std::size_t leastSize) {
    std::vector<std::string> entries(leastSize);
    for (const auto& [id, value] : table) {
        if (id >= std::ssize(entries)) entries.resize(id + 1);
        entries[id] = value;
    }
    return entries;
}

// Both tables as the client receives them. The texts name where the photos lie, which is the same for every
// server of a run that serves its files in the process; servers on sockets differ in their ports.
const SharedTable& filledPaths() {
    static const SharedTable entries = withGapsFilled(pathTable(), kLeastPaths);
    return entries;
}

SharedTable filledTexts(const std::string& photos) {
    static std::mutex guard;
    static const std::vector<std::string> entries = withGapsFilled(textTable(), kLeastTexts);
    static std::string lastPhotos;
    static SharedTable last;
    const std::scoped_lock lock(guard);
    if (photos != lastPhotos || last.size() == 0) {
        std::vector<std::string> texts = entries;
        texts[kPhotoPrefixText] = photos;
        last = std::move(texts);
        lastPhotos = photos;
    }
    return last;
}

void writeLimits(Writer& out, const Configuration& c) {
    out.zeros(kString).string(c.photoUrlPart1).string(c.photoUrlPart2);
    out.zeros(3 * kInt).int32(c.betStep).zeros(7 * kInt);
    out.byte(c.gameCountdownEnabled).byte(c.gameCountdownSeconds).int32(c.photoCacheLimit);
    out.byte(c.userNameMinLength)
        .byte(c.userNameMaxLength)
        .byte(c.passwordMinLength)
        .byte(c.passwordMaxLength);
    out.zeros(4 * kByte + kInt);
}

void writeFeatures(Writer& out, const Configuration& c) {
    out.byte(c.shopEnabled).byte(c.paymentEnabled);
    out.byte(c.paymentTab2Enabled).byte(c.paymentTab1Enabled).byte(c.paymentTab3Enabled);
    out.byte(c.guildEnabled).byte(c.friendsEnabled).byte(c.functionItem4Enabled).byte(c.photosEnabled);
    out.byte(c.functionItem8Enabled).byte(c.functionItem7Enabled);
    out.byte(c.registerEnabled).byte(c.loginEnabled).byte(c.chatEnabled).zeros(kByte).byte(c.webLinkEnabled);
    out.string(c.hookText2).string(c.webLinkUrl).string(c.secondWebUrl).zeros(kString);
    out.string(c.hookText).zeros(2 * kString).string(c.boardLinkUrl);
    out.byte(c.taiNoXiuEnabled).byte(c.miniGameSwitch).byte(c.hourWindowStart).byte(c.hourWindowEnd);
    out.byte(c.paymentTab4Enabled).zeros(kByte).string(c.screenLinkSuffix);
}

void writeLobby(Writer& out, const Configuration& c) {
    out.int32(c.minCashOut).string(c.cashOutRateText1).string(c.cashOutRateText2);
    out.int32(c.minTransfer).string(c.paymentTab4Text).zeros(kByte + 2 * kString + 3 * kInt);
    out.int32(c.hallNumber).zeros(kInt + kByte + kString + kByte).int32(c.noticeLineLimit);
    out.int32(c.pendingChatUserId).string(c.pendingChatUserName).number(c.pendingChatUserPhoto);
    out.zeros(kByte).byte(c.zeroPointsAccess).zeros(2 * kByte);
    out.string(c.appLinkUrl).zeros(3 * kByte + kString + kByte);
    out.string(c.resourceBaseUrl).zeros(2 * kInt + 2 * kString + 4 * kByte);
    out.byte(c.betaNoticeEnabled).string(c.betaUrl).string(c.rowTextList).zeros(kByte);
}

void writeShop(Writer& out, const Configuration& c) {
    out.byte(c.paymentTab5Enabled)
        .byte(c.shopType5Enabled)
        .string(c.paymentRowText1)
        .string(c.paymentRowText2);
    out.int32(c.paymentBonus).int32(c.shopType5MinLevel).byte(c.seType);
    out.byte(c.ownDetailAction).string(c.safeDepositRate).string(c.safeWithdrawRate);
}

}  // namespace

Configuration Configuration::standard(const std::string& webRoot) {
    const std::string photos = webRoot + "photos/";
    return {.paths = filledPaths(),
            .texts = filledTexts(photos),
            .resourceBaseUrl = webRoot,
            .photoUrlPart1 = photos,
            .photoUrlPart2 = photos,
            .betaUrl = webRoot + "announcement.png"};
}

void SharedTable::set(std::size_t index, std::string entry) {
    std::vector<std::string> entries = *this;
    entries[index] = std::move(entry);
    *this = std::move(entries);
}

void SharedTable::push_back(std::string entry) {
    std::vector<std::string> entries = *this;
    entries.push_back(std::move(entry));
    *this = std::move(entries);
}

const Bytes& SharedTable::encoded() const {
    const std::scoped_lock lock(shared_->guard);
    if (shared_->encoded.empty()) {
        std::size_t size = kInt;
        for (const std::string& entry : shared_->entries) size += kString + entry.size();
        Writer out(size);
        out.int32(std::ssize(shared_->entries));
        for (const std::string& entry : shared_->entries) out.string(entry);
        shared_->encoded = std::move(out);
    }
    return shared_->encoded;
}

Bytes Configuration::encode() const {
    if (miniGames) return Writer().byte(false);
    const Bytes& pathBytes = paths.encoded();
    const Bytes& textBytes = texts.encoded();
    // The tables are nearly all of it.
    constexpr std::size_t kFields = 1024;
    Writer out(kFields + pathBytes.size() + textBytes.size());
    out.byte(true);
    writeLimits(out, *this);
    writeFeatures(out, *this);
    writeLobby(out, *this);
    out.raw(pathBytes);
    if (endsAfterPaths) return out;
    out.raw(textBytes);
    writeShop(out, *this);
    return out;
}

}  // namespace standin
