#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/detail/Keyring.h"

namespace engine {
namespace {

const SecretSchema kSchema{
    "net.kovrane.Secret",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
constexpr char kLabel[] = "Kovrane saved login";
// How long quitting waits for a password that is still being saved.
constexpr std::chrono::seconds kFarewellWait{2};

// Talks to the secret service from a thread of its own, since any call may wait for the user to unlock it.
// Errors are not told apart: a keyring that fails is one that holds nothing.
class DesktopKeyring : public Keyring {
public:
    explicit DesktopKeyring(std::string profile) : profile_(std::move(profile)), thread_([this] { run(); }) {}

    ~DesktopKeyring() override {
        {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, kFarewellWait, [this] { return unsaved_ == 0; });
            stopping_ = true;
        }
        changed_.notify_all();
        g_cancellable_cancel(cancel_);
        thread_.join();
        g_object_unref(cancel_);
    }

    void lookUp(const std::string& key) override { enqueue({key, std::nullopt}); }
    void store(const std::string& key, const std::string& value) override { enqueue({key, value}); }

    Secrets takeAnswers() override {
        const std::lock_guard lock(mutex_);
        return std::exchange(answers_, {});
    }

private:
    struct Job {
        std::string key;
        std::optional<std::string> valueToStore;
    };

    void enqueue(Job job) {
        const std::lock_guard lock(mutex_);
        if (job.valueToStore) ++unsaved_;
        jobs_.push_back(std::move(job));
        changed_.notify_all();
    }

    std::optional<Job> awaitJob() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    void run() {
        while (true) {
            const std::optional<Job> job = awaitJob();
            if (!job) break;
            if (job->valueToStore) {
                write(job->key, *job->valueToStore);
                const std::lock_guard lock(mutex_);
                --unsaved_;
                changed_.notify_all();
            } else {
                std::string value = read(job->key);
                const std::lock_guard lock(mutex_);
                answers_[job->key] = std::move(value);
            }
        }
    }

    std::string read(const std::string& key) const {
        gchar* found = secret_password_lookup_sync(&kSchema, cancel_, nullptr, "profile", profile_.c_str(),
                                                   "key", key.c_str(), nullptr);
        std::string value = found ? found : "";
        secret_password_free(found);
        return value;
    }

    void write(const std::string& key, const std::string& value) const {
        if (value.empty()) {
            secret_password_clear_sync(&kSchema, cancel_, nullptr, "profile", profile_.c_str(), "key",
                                       key.c_str(), nullptr);
        } else {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, value.c_str(), cancel_,
                                       nullptr, "profile", profile_.c_str(), "key", key.c_str(), nullptr);
        }
    }

    const std::string profile_;
    GCancellable* const cancel_ = g_cancellable_new();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    Secrets answers_;
    int unsaved_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Keyring> openDesktopKeyring(const std::string& profile) {
    return std::make_unique<DesktopKeyring>(profile);
}

}  // namespace engine
