#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Small values that outlive the run, in one file of the writable directory. Passwords go to SecretStore.
// A getter answers its fallback when the key is absent or holds another type; numbers convert to each other.
class UserDefault {
public:
    static constexpr char kFileName[] = "user-defaults.json";

    static UserDefault* getInstance();

    // A damaged file is renamed, with ".damaged" appended, and the store starts empty.
    explicit UserDefault(std::string path);
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;
    ~UserDefault();

    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the file if anything changed. That also happens when the program ends.
    void flush();

    const std::string& getFilePath() const { return path_; }

private:
    using Stored = std::variant<bool, double, std::string>;

    bool load();
    void set(const std::string& key, Stored value);
    template <class T>
    T get(const std::string& key, T fallback) const;

    std::string path_;
    std::map<std::string, Stored> values_;
    bool changed_ = false;
};

}  // namespace engine
