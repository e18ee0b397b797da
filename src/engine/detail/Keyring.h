#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// Where SecretStore's values last from run to run. No operation blocks, and they take effect in order.
class Keyring {
public:
    using Secrets = std::map<std::string, std::string>;

    virtual ~Keyring() = default;

    // The value turns up in a later `takeAnswers`: "" if there is none, or no keyring.
    virtual void lookUp(const std::string& key) = 0;
    virtual Secrets takeAnswers() = 0;
    // The empty value removes the secret.
    virtual void store(const std::string& key, const std::string& value) = 0;
};

// The desktop's secret service. Each `profile` has secrets of its own, as each has settings of its own.
std::unique_ptr<Keyring> openDesktopKeyring(const std::string& profile);

// A keyring for tests, over a map that outlives it.
class MemoryKeyring : public Keyring {
public:
    explicit MemoryKeyring(std::shared_ptr<Secrets> secrets) : secrets_(std::move(secrets)) {}

    void lookUp(const std::string& key) override { answers_[key] = (*secrets_)[key]; }
    Secrets takeAnswers() override { return std::exchange(answers_, {}); }
    void store(const std::string& key, const std::string& value) override { (*secrets_)[key] = value; }

private:
    std::shared_ptr<Secrets> secrets_;
    Secrets answers_;
};

}  // namespace engine
