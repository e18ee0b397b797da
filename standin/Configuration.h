#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "standin/Wire.h"

namespace standin {

// A table of the configuration. Copies share one list, so that a new server copies none of the thousands of
// entries. The list is never changed once made: a table that changes gets a list of its own, since a copy on
// another thread may still be reading the old one, and a count of the list's owners would not order those
// reads before the change. The list also keeps its encoding once asked for it, so that each server that sends
// the same table copies those bytes instead of writing the entries one by one; servers may ask for it on
// several threads at once.
class SharedTable {
public:
    SharedTable() : SharedTable(std::vector<std::string>()) {}
    SharedTable(std::vector<std::string> entries) : shared_(std::make_shared<Shared>(std::move(entries))) {}
    SharedTable(std::initializer_list<std::string> entries)
        : SharedTable(std::vector<std::string>(entries)) {}

    operator const std::vector<std::string>&() const { return shared_->entries; }
    std::size_t size() const { return shared_->entries.size(); }
    const std::string& operator[](std::size_t index) const { return shared_->entries[index]; }
    auto begin() const { return shared_->entries.begin(); }
    auto end() const { return shared_->entries.end(); }

    void set(std::size_t index, std::string entry);
    void push_back(std::string entry);

    // The table as the configuration carries it: the number of entries, then each entry as a string. It lasts
    // until this table is next changed.
    const Bytes& encoded() const;

    friend bool operator==(const SharedTable& table, const std::vector<std::string>& entries) {
        return table.shared_->entries == entries;
    }

private:
    struct Shared {
        explicit Shared(std::vector<std::string> list) : entries(std::move(list)) {}

        const std::vector<std::string> entries;
        std::mutex guard;
        // Empty until asked for: even an empty table has its count.
        Bytes encoded;
    };

    std::shared_ptr<Shared> shared_;
};

// What the stand-in tells the client in answer to its hello. The defaults switch on every feature that has a
// screen. A test changes the fields before the client connects.
struct Configuration {
    // The defaults with both tables filled in and every address pointing under `webRoot`.
    static Configuration standard(const std::string& webRoot);

    Bytes encode() const;

    // Sends none of the fields below, which leaves the client with its offline games.
    bool miniGames = false;
    // The offline games named inside a whole configuration, which a client that reads it to its end leaves.
    bool miniGameSwitch = false;
    // Breaks the configuration off right after its path table, as a server that fails half-way does.
    bool endsAfterPaths = false;
    // Travels with the greeting.
    int hour = 12;

    SharedTable paths;
    SharedTable texts;

    bool registerEnabled = true;
    bool loginEnabled = true;
    bool chatEnabled = true;
    bool friendsEnabled = true;
    bool guildEnabled = false;
    bool photosEnabled = true;
    bool shopEnabled = true;
    bool shopType5Enabled = true;
    bool zeroPointsAccess = true;
    bool paymentEnabled = true;
    bool paymentTab1Enabled = true;
    bool paymentTab2Enabled = true;
    bool paymentTab3Enabled = true;
    bool paymentTab4Enabled = true;
    bool paymentTab5Enabled = true;
    bool functionItem4Enabled = true;
    bool functionItem7Enabled = false;
    bool functionItem8Enabled = true;
    bool webLinkEnabled = true;
    bool taiNoXiuEnabled = false;
    bool betaNoticeEnabled = false;
    bool ownDetailAction = true;
    bool gameCountdownEnabled = true;

    int gameCountdownSeconds = 10;
    int betStep = 10;
    int photoCacheLimit = 200;
    int userNameMinLength = 4;
    int userNameMaxLength = 20;
    int passwordMinLength = 4;
    int passwordMaxLength = 20;
    // The window applies only when both hours lie in 0 to 24.
    int hourWindowStart = -1;
    int hourWindowEnd = -1;
    int minCashOut = 10000;
    int minTransfer = 50000;
    int hallNumber = 0;
    int noticeLineLimit = 20;
    int paymentBonus = 0;
    int shopType5MinLevel = 0;
    int seType = 0;

    int pendingChatUserId = 2;
    std::string pendingChatUserName = "Support";
    int pendingChatUserPhoto = 1;

    std::string cashOutRateText1 = "1";
    std::string cashOutRateText2 = "0.05";
    std::string paymentTab4Text = "50.000";
    std::string paymentRowText1 = "Make-Believe Bank";
    std::string paymentRowText2 = "0000 1234 5678";
    std::string rowTextList = "10000,20000,50000,100000,200000,500000";
    std::string safeDepositRate = "0";
    std::string safeWithdrawRate = "0";

    std::string resourceBaseUrl;
    std::string photoUrlPart1;
    std::string photoUrlPart2;
    std::string webLinkUrl;
    std::string secondWebUrl;
    std::string appLinkUrl;
    std::string boardLinkUrl;
    std::string betaUrl;
    std::string screenLinkSuffix;
    std::string hookText;
    std::string hookText2;
};

}  // namespace standin
