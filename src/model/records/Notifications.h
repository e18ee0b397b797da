#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kovrane {

class DantaInChim;

// A promotion or a happening with a web page of its own.
struct OEvent {
    static constexpr int kOpensAtLogin = 3;

    std::string title;
    std::string link;
    int kind = -1;

    void read(DantaInChim& message);
};

// The values of a text that the server joined with its separator. A value that is missing reads as empty.
class JoinedValues {
public:
    explicit JoinedValues(const std::string& joined);

    std::size_t size() const { return values_.size(); }
    std::string text(std::size_t index) const { return index < size() ? values_[index] : std::string(); }
    int number(std::size_t index) const;

private:
    std::vector<std::string> values_;
};

// Something that happened to the user, kept by the server until it is dismissed.
struct ONotification {
    double id = 0;
    int kind = 0;
    // Joined values whose meaning depends on the kind.
    std::string data;
    bool isRead = false;
    // The second line of its row.
    std::string text;

    void read(DantaInChim& message);
    // The first line of its row.
    std::string describe() const;
    // Names a game at the end of a sentence.
    static std::string gameSuffix(int gameType);
};

// Rows change their notification, and may outlive the page that it came with.
using Notifications = std::vector<std::shared_ptr<ONotification>>;

}  // namespace kovrane
